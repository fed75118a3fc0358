/*
 * Serves texts, sprites, data assets and object templates from maps keyed by logical path, with
 * files on disk as a fallback for texts alone. Loads pass through checkPath first, so a refused
 * path is logged and never reaches a map or the disk. Registering does not check the path, so
 * something added under a refused path cannot be loaded. Data assets are built by their factory on
 * first load and then shared from a cache.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

bool allowedCharacter(char c) {
    // isalnum is undefined for negative values, which a plain char can hold.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u))
        return true;
    switch (c) {
        case ' ':
        case '_':
        case '-':
        case '.':
        case '/':
        case ':':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

// "Loading/10" sorts after "Loading/9": runs of digits compare by value.
bool naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            const auto na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Leading zeros are dropped, then the longer run is the larger number and equal
            // lengths compare digit by digit. "10" against "9" is decided by length, and no run is
            // converted to an integer, so long ones cannot overflow. "01" and "1" count as equal
            // here.
            const auto ta = na.substr(std::min(na.find_first_not_of('0'), na.size()));
            const auto tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size()));
            if (ta.size() != tb.size())
                return ta.size() < tb.size();
            if (ta != tb)
                return ta < tb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // With everything equal up to here, the text with less left comes first: "Loading" before
    // "Loading/1". Equal texts give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// Whether `file`, with every symbolic link on its way resolved, lies inside `root` (itself
// resolved): a link inside the asset folder must not lead out of it.
bool resolvesInside(const std::filesystem::path& file, const std::filesystem::path& root) {
    std::error_code ec;
    // canonical needs the path to exist, so a missing root or file counts as not inside.
    const auto resolvedRoot = std::filesystem::canonical(root, ec);
    if (ec)
        return false;
    const auto resolved = std::filesystem::canonical(file, ec);
    if (ec)
        return false;
    // The comparison goes by whole path components, so a sibling folder "assets2" does not pass as
    // lying inside "assets". The root itself does not count as inside either.
    const auto [rootEnd, fileAt] =
        std::mismatch(resolvedRoot.begin(), resolvedRoot.end(), resolved.begin(), resolved.end());
    return rootEnd == resolvedRoot.end() && fileAt != resolved.end();
}

}  // namespace

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    if (!std::all_of(path.begin(), path.end(), allowedCharacter))
        return false;
    // A drive or scheme prefix ("C:", "file:") would make the path absolute somewhere.
    const auto colon = path.find(':');
    // A colon is refused when no slash comes before it, which includes a path with no slash at
    // all, as npos is larger than any position. "a/b:c" passes.
    if (colon != std::string_view::npos && path.find('/') > colon)
        return false;
    // Only a whole segment equal to ".." is refused: "a/../b" fails while "a..b" passes. The last
    // round sets start past the size, which ends the loop.
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool Resources::checkPath(std::string_view path, std::string_view what) {
    if (isSafePath(path))
        return true;
    log_.error("RESOURCES", "refused " + std::string(what) + " path \"" + std::string(path) + "\"");
    return false;
}

void Resources::addText(std::string path, std::string text) {
    texts_[std::move(path)] = std::move(text);
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    if (!checkPath(path, "text"))
        return std::nullopt;
    // A registered text wins over a file of the same path.
    if (auto it = texts_.find(path); it != texts_.end())
        return it->second;
    if (!assetRoot_.empty()) {
        // For "ItemDatabase" this tries the bare name, then "ItemDatabase.json", then
        // "ItemDatabase.txt", and takes the first regular file.
        for (const char* suffix : {"", ".json", ".txt"}) {
            const auto file = assetRoot_ / (std::string(path) + suffix);
            // With an error code, a failed lookup counts as no file instead of throwing.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec))
                continue;
            // isSafePath sees only the text of the path, so links have to be checked on the real
            // file. A refusal ends the search without trying the other suffixes.
            if (!resolvesInside(file, assetRoot_)) {
                log_.error("RESOURCES", "refused text \"" + std::string(path) +
                                            "\": it leads out of the asset folder");
                return std::nullopt;
            }
            // Binary mode keeps line endings as they are in the file.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            if (in.bad()) {
                log_.error("RESOURCES", "could not read " + file.string());
                return std::nullopt;
            }
            return content.str();
        }
    }
    log_.warning("RESOURCES", "no text asset at \"" + std::string(path) + "\"");
    return std::nullopt;
}

void Resources::addSprite(std::string path, std::shared_ptr<const Sprite> sprite) {
    sprites_[std::move(path)] = std::move(sprite);
}

std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view path) {
    if (!checkPath(path, "sprite"))
        return nullptr;
    if (auto it = sprites_.find(path); it != sprites_.end())
        return it->second;
    log_.warning("RESOURCES", "no sprite at \"" + std::string(path) + "\"");
    return nullptr;
}

std::vector<std::shared_ptr<const Sprite>> Resources::loadAllSprites(std::string_view folder) {
    std::vector<std::shared_ptr<const Sprite>> found;
    if (!checkPath(folder, "sprite folder"))
        return found;
    // The slash at the end keeps "Loading" from matching "LoadingBar/1".
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    // The views point at the map's keys, which stay put because sprites_ is not changed here.
    std::vector<std::pair<std::string_view, std::shared_ptr<const Sprite>>> matches;
    for (const auto& [path, sprite] : sprites_) {
        // A further slash after the prefix means a subfolder: for "Loading", "Loading/1" is taken
        // and "Loading/a/1" is not.
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            matches.emplace_back(path, sprite);
        }
    }
    // The map's own order is plain text order, which would put "Loading/10" before "Loading/2".
    std::sort(matches.begin(), matches.end(),
              [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    for (auto& m : matches)
        found.push_back(m.second);
    return found;
}

std::shared_ptr<void> Resources::loadDataOf(std::string_view path, std::type_index type) {
    if (!checkPath(path, "data"))
        return nullptr;
    auto factory = dataFactories_.find(path);
    if (factory == dataFactories_.end()) {
        log_.error("RESOURCES", "no data asset at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // loadData casts the untyped pointer back without a check, so this comparison is what keeps
    // the cast valid. The type must be exactly the registered one; a base class does not match.
    if (factory->second.type != type) {
        log_.error("RESOURCES", "data asset \"" + std::string(path) + "\" is of another type");
        return nullptr;
    }
    auto cached = dataCache_.find(path);
    // A null result is cached as well, so the factory is not run again. Once a path is cached, a
    // factory registered for it later has no effect.
    if (cached == dataCache_.end()) {
        cached = dataCache_.emplace(std::string(path), factory->second.make()).first;
    }
    return cached->second;
}

void Resources::addTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view path) const {
    return templates_.contains(path);
}

Object* Resources::instantiate(std::string_view path, Scene& scene, Object* parent) {
    if (!checkPath(path, "template"))
        return nullptr;
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        log_.error("RESOURCES", "no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The builder returns a reference, so a template that is found never yields nullptr.
    return &it->second(scene, parent);
}

}  // namespace engine
