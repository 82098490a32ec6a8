#include "animation_reader.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace wayscout::cli {
namespace {

AnimationInfo readWebp(const std::vector<std::uint8_t>& bytes, const FrameVisitor& visit) {
    const WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA; // in memory the QImage::Format_ARGB32 order
    const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(
        WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || WebPAnimDecoderGetInfo(decoder.get(), &info) == 0) {
        throw std::runtime_error("not an animated WebP");
    }
    AnimationInfo result{static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height),
                         0, 0, info.loop_count == 0};
    std::int64_t startMs = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get()) != 0) {
        std::uint8_t* pixels = nullptr;
        int endMs = 0; // the decoder gives each frame's end time
        if (WebPAnimDecoderGetNext(decoder.get(), &pixels, &endMs) == 0) {
            throw std::runtime_error("a WebP frame does not decode");
        }
        const QImage picture(pixels, result.width, result.height, result.width * 4,
                             QImage::Format_ARGB32);
        visit(result.frameCount++, picture, startMs, static_cast<int>(endMs - startMs));
        startMs = endMs;
    }
    result.durationMs = startMs;
    return result;
}

bool loopsForever(const SavedImage& image) {
    for (int k = 0; k + 1 < image.ExtensionBlockCount; ++k) {
        const ExtensionBlock& block = image.ExtensionBlocks[k];
        const ExtensionBlock& next = image.ExtensionBlocks[k + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0" &&
            next.ByteCount == 3 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
            return true;
        }
    }
    return false;
}

AnimationInfo readGif(const std::string& path, const FrameVisitor& visit) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        throw std::runtime_error(std::string("not a GIF: ") + GifErrorString(error));
    }
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> owned(
        gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (DGifSlurp(gif) == GIF_ERROR) {
        throw std::runtime_error(std::string("a GIF that does not decode: ") +
                                 GifErrorString(gif->Error));
    }
    AnimationInfo result{gif->SWidth, gif->SHeight, 0, 0, false};
    QImage canvas(result.width, result.height, QImage::Format_RGB32);
    canvas.fill(0u);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        result.loopsForever = result.loopsForever || loopsForever(image);
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& desc = image.ImageDesc;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                if (index == control.TransparentColor) {
                    continue; // what was there shows through
                }
                const GifColorType& c = map->Colors[index];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        const int durationMs = control.DelayTime * 10;
        visit(result.frameCount++, canvas, result.durationMs, durationMs);
        result.durationMs += durationMs;
    }
    return result;
}

} // namespace

AnimationInfo readAnimation(const std::string& path, const FrameVisitor& visit) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (bytes.size() >= 6 && std::string(bytes.begin(), bytes.begin() + 6) == "GIF89a") {
        return readGif(path, visit);
    }
    return readWebp(bytes, visit);
}

} // namespace wayscout::cli
