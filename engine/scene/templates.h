#pragma once
// Object templates by resource path ("Prefab/Popup/ToastPopup"): a builder fills a fresh root
// object; Instantiate makes one under a parent. The whole tree is built before any of it wakes,
// so Awake may look up children and sibling components.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    // The builder gets the new root, already named after the path's last part and placed under
    // the parent.
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // The new root, or none (with an error logged) when no template has the path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Transform* parent);
};

namespace detail {
class TemplateRegistry {
public:
    std::map<std::string, Templates::Builder, std::less<>> builders;
};
}  // namespace detail

}  // namespace engine
