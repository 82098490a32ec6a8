// What the map dialogs show of each file without reading it. The file list and the name
// field's completer ask for every entry's type and icon, and Qt's own answer reads the
// file's first bytes to guess its content type, on the window's thread for a name being
// typed: a file that never answers (/proc/kmsg, read as root) then freezes the window for
// good. These answers come from the name and the kind of entry alone.
#pragma once

#include <QFileIconProvider>

namespace wayscout {

class NameOnlyFileIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    // "Folder", "Drive", "TGA File" for a name ending in .tga, or "File".
    QString type(const QFileInfo& info) const override;

private:
    IconType kindOf(const QFileInfo& info) const;
};

} // namespace wayscout
