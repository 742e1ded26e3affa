/*
 * Picks the start-up picture that matches the screen's pixel size and makes an image of it.
 * forThisDevice() measures the screen, has fileFor() look the size up in a fixed table, and
 * decodes the file only if the application folder has it.
 */
#include "kelve/LaunchImage.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFolder.hpp"
#include "platform/runtime/Device.hpp"
#include "platform/runtime/Window.hpp"

namespace trx {

namespace {

constexpr int anyHeight = 0;

// The first match wins, so an exact height must stand before anyHeight of the same width. A screen
// of 640 x 1136 gets the 568h file, while 640 x 960 falls through to the next row.
constexpr struct {
    int width;
    int height;
    std::string_view file;
} launchImages[] = {
    {1242, 2208, "Default-414w-736h-Landscape@3x.png"},
    {1536, 2048, "Default-Landscape@2x.png"},
    {768, 1024, "Default-Landscape.png"},
    {750, anyHeight, "Default-375w-667h@2x.png"},
    {640, 1136, "Default-568h@2x.png"},
    {640, anyHeight, "Default@2x.png"},
    {320, anyHeight, "Default.png"},
};

}  // namespace

std::string_view LaunchImage::fileFor(int width, int height) {
    for (const auto& image : launchImages) {
        if (image.width == width && (image.height == anyHeight || image.height == height)) return image.file;
    }
    return {};
}

Ref<Image> LaunchImage::forThisDevice() {
    if (Device::getInstance().system().find("iOS") == std::string::npos) return nullptr;
    const PixelSize screen = Window::getInstance().fullScreenSize();
    const std::string_view file = fileFor(screen.width, screen.height);
    const AppFolder& folder = AppFolder::getInstance();
    if (file.empty() || !folder.exists(file)) return nullptr;

    const auto image = make<Image>(Texture::fromBitmap(Bitmap::decode(folder.read(file), file)));
    // The file is in pixels, so the image is stretched to the stage's own size.
    image->setSize(Stage::getInstance().stageWidth(), Stage::getInstance().stageHeight());
    return image;
}

}  // namespace trx
