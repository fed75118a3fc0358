#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Sprite.h"

namespace engine {

class Log;
class Object;
class Scene;

// Builds an object tree from a template under the given parent (nullptr: a scene root).
using TemplateBuilder = std::function<Object&(Scene& scene, Object* parent)>;

// Resources by logical path ("Loading/1", "ItemDatabase", "Prefabs/Item"). Paths are checked
// before use: "..", absolute paths and characters outside letters, digits, space and _-./:() are
// refused with a logged error and yield nothing.
class Resources {
public:
    explicit Resources(Log& log) : log_(log) {}

    static bool isSafePath(std::string_view path);

    // Text assets: registered ones first, else the file under the asset root (the path as it
    // stands, then with .json or .txt appended).
    void setAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
    void addText(std::string path, std::string text);
    std::optional<std::string> loadText(std::string_view path);

    void addSprite(std::string path, std::shared_ptr<const Sprite> sprite);
    std::shared_ptr<const Sprite> loadSprite(std::string_view path);
    // Every sprite directly under a folder, in path order with numbers compared as numbers.
    std::vector<std::shared_ptr<const Sprite>> loadAllSprites(std::string_view folder);

    // Data assets: one shared object per path for the whole run, made on first load.
    template <class T>
    void addData(std::string path, std::function<std::shared_ptr<T>()> factory) {
        dataFactories_.insert_or_assign(
            std::move(path), DataFactory{std::type_index(typeid(T)),
                                         [factory] { return std::shared_ptr<void>(factory()); }});
    }
    template <class T>
    std::shared_ptr<T> loadData(std::string_view path) {
        return std::static_pointer_cast<T>(loadDataOf(path, std::type_index(typeid(T))));
    }

    void addTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    Object* instantiate(std::string_view path, Scene& scene, Object* parent = nullptr);

private:
    struct DataFactory {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    bool checkPath(std::string_view path, std::string_view what);
    std::shared_ptr<void> loadDataOf(std::string_view path, std::type_index type);

    Log& log_;
    std::filesystem::path assetRoot_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, DataFactory, std::less<>> dataFactories_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> dataCache_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
