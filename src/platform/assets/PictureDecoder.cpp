#include "platform/assets/PictureDecoder.hpp"

#include "platform/runtime/AppFolder.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace trx {

Bitmap PictureFile::read() const {
    return Bitmap::scaled(Bitmap::decode(readFile(path), path), resampleRatio);
}

struct PictureDecoder::Work {
    std::vector<std::packaged_task<Bitmap()>> tasks;
    std::vector<std::future<Bitmap>> results;
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;  // last, so that they are joined before the rest goes

    void run(const std::stop_token& stop) {
        for (std::size_t index = next++; index < tasks.size() && !stop.stop_requested(); index = next++) tasks[index]();
        SDL_TLSCleanup();  // SDL keeps an error text per thread, and frees it only for threads of its own
    }
};

PictureDecoder::PictureDecoder(std::vector<PictureFile> files) : _work(std::make_unique<Work>()) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // else the workers would race to do it

    for (PictureFile& file : files) {
        auto& task = _work->tasks.emplace_back([file = std::move(file)] { return file.read(); });
        _work->results.push_back(task.get_future());
    }

    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (_work->workers.size() < std::min(cores, files.size())) {
        _work->workers.emplace_back([work = _work.get()](const std::stop_token& stop) { work->run(stop); });
    }
}

PictureDecoder::~PictureDecoder() = default;

Bitmap PictureDecoder::takeNext() {
    return _work->results.at(_taken++).get();
}

}  // namespace trx
