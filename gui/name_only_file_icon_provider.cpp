#include "gui/name_only_file_icon_provider.h"

namespace wayscout {

QFileIconProvider::IconType NameOnlyFileIconProvider::kindOf(const QFileInfo& info) const {
    if (info.isRoot()) {
        return Drive;
    }
    return info.isDir() ? Folder : File;
}

QIcon NameOnlyFileIconProvider::icon(const QFileInfo& info) const {
    return icon(kindOf(info));
}

QString NameOnlyFileIconProvider::type(const QFileInfo& info) const {
    switch (kindOf(info)) {
    case Drive:
        return QStringLiteral("Drive");
    case Folder:
        return QStringLiteral("Folder");
    default:
        break;
    }
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
}

} // namespace wayscout
