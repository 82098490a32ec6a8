#include "tools/wayscout-cli/pictures/animation_encoder.h"

#include "tools/wayscout-cli/output/output_file.h"
#include "tools/wayscout-cli/pictures/gif_animation_encoder.h"
#include "tools/wayscout-cli/pictures/webp_animation_encoder.h"

namespace wayscout::cli {

std::unique_ptr<AnimationEncoder> makeAnimationEncoder(std::string_view fileName, int width,
                                                       int height) {
    constexpr std::string_view kGif = ".gif";
    const bool gif =
        fileName.size() >= kGif.size() &&
        std::equal(kGif.begin(), kGif.end(), fileName.end() - kGif.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (gif) {
        return std::make_unique<GifAnimationEncoder>(width, height);
    }
    return std::make_unique<WebpAnimationEncoder>(width, height);
}

} // namespace wayscout::cli
