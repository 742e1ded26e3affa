#include "platform/assets/StripReader.hpp"

#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFolder.hpp"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace trx {

namespace {

/// Rows a strip holds at most, in bytes, when few are to be held: small enough to come and go within the heap, which
/// keeps them for the next. Otherwise a strip is the whole picture, which comes from the system and goes back to it.
constexpr double smallStripBytes = 512 * 1024;

/// libpng reports errors by a long jump, so what it reads into is plain data, and only the functions that call it
/// set the jump: none of them holds anything with a destructor.
struct PngReading {
    explicit PngReading(std::string_view bytes) : bytes(bytes) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReading::onError, &PngReading::onWarning);
        if (png) info = png_create_info_struct(png);
        if (info) png_set_read_fn(png, this, &PngReading::read);
    }
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    static void onError(png_structp png, png_const_charp message) {
        auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
        std::snprintf(reading->message, sizeof reading->message, "%s", message);
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}
    static void read(png_structp png, png_bytep data, std::size_t length) {
        auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
        if (length > reading->bytes.size() - reading->offset) png_error(png, "the file ends early");
        std::memcpy(data, reading->bytes.data() + reading->offset, length);
        reading->offset += length;
    }

    /// Whether the rows that follow are 8-bit RGBA, one pass, with nothing that would change their colours.
    bool readHeader() {
        if (!info || setjmp(png_jmpbuf(png))) return false;
        png_read_info(png, info);
        return png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png, info) == 8 &&
               png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
               png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_sBIT) == 0;
    }
    bool readRows(Pixel* rows, int width, int count) {
        if (setjmp(png_jmpbuf(png))) return false;
        for (int row = 0; row < count; ++row)
            png_read_row(png, reinterpret_cast<png_bytep>(rows + row * width), nullptr);
        return true;
    }
    int width() const { return static_cast<int>(png_get_image_width(png, info)); }
    int height() const { return static_cast<int>(png_get_image_height(png, info)); }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view bytes;
    std::size_t offset = 0;
    char message[200] = "cannot make a reader";
};

}  // namespace

struct StripReader::Work {
    PictureFile file;
    double aheadBytes;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Bitmap> strips;
    double heldBytes = 0;
    bool finished = false;
    std::exception_ptr error;
    std::jthread thread;  // last, so that it is joined before the rest goes

    static double bytesOf(const Bitmap& strip) { return 4.0 * strip.width() * strip.height(); }

    /// False once reading is to stop.
    bool hand(Bitmap strip, const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        const double bytes = bytesOf(strip);
        if (!changed.wait(lock, stop, [&] { return strips.empty() || heldBytes + bytes <= aheadBytes; })) return false;
        heldBytes += bytes;
        strips.push_back(std::move(strip));
        changed.notify_all();
        return true;
    }

    void readRows(PngReading& png, const std::stop_token& stop) {
        const int width = png.width(), height = png.height();
        const double stripBytes = aheadBytes < 4 * smallStripBytes ? smallStripBytes : 4.0 * width * height;
        const int rowsPerStrip = std::max(1, static_cast<int>(stripBytes / (4.0 * width)));
        for (int first = 0; first < height; first += rowsPerStrip) {
            Bitmap strip(width, std::min(rowsPerStrip, height - first));
            if (!png.readRows(strip.pixels().data(), width, strip.height())) {
                throw IOError(fmt::format("cannot read the picture {}: {}", file.path, png.message));
            }
            if (!hand(std::move(strip), stop)) return;
        }
    }

    void run(const std::stop_token& stop) {
        try {
            const std::string bytes = readFile(file.path);
            PngReading png(bytes);
            if (file.resampleRatio == 1 && png.readHeader()) {
                readRows(png, stop);
            } else {
                hand(Bitmap::scaled(Bitmap::decode(bytes, file.path), file.resampleRatio), stop);
            }
        } catch (...) {
            const std::scoped_lock lock(mutex);
            error = std::current_exception();
        }
        SDL_TLSCleanup();  // SDL keeps an error text per thread, and frees it only for threads of its own
        const std::scoped_lock lock(mutex);
        finished = true;
        changed.notify_all();
    }
};

StripReader::StripReader(PictureFile file, double aheadBytes) : _work(std::make_unique<Work>()) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // else readers would race to do it
    _work->file = std::move(file);
    _work->aheadBytes = aheadBytes;
    _work->thread = std::jthread([work = _work.get()](const std::stop_token& stop) { work->run(stop); });
}

StripReader::~StripReader() = default;

bool StripReader::ready() const {
    const std::scoped_lock lock(_work->mutex);
    return !_work->strips.empty() || _work->finished;
}

Bitmap StripReader::takeStrip() {
    std::unique_lock lock(_work->mutex);
    _work->changed.wait(lock, [&] { return !_work->strips.empty() || _work->finished; });
    if (_work->strips.empty()) {
        if (_work->error) std::rethrow_exception(std::exchange(_work->error, nullptr));
        return {};
    }
    Bitmap strip = std::move(_work->strips.front());
    _work->strips.pop_front();
    _work->heldBytes -= Work::bytesOf(strip);
    _work->changed.notify_all();
    return strip;
}

}  // namespace trx
