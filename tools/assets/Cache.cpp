/*
 * Names each product by the SHA-256 of its recipe, so a changed recipe leads to another file and
 * an existing file is taken as finished without being read.
 */
#include "Cache.hpp"

#include <glib.h>

#include <memory>

namespace bake {

std::string Cache::hash(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

fs::path Cache::obtain(std::string_view recipe, const std::function<std::string()>& make) const {
    fs::path file = _folder / hash(recipe);
    if (!fs::exists(file)) writeFile(file, make());
    return file;
}

}  // namespace bake
