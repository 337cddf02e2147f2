// The base of everything in the tree: a name, an exact kind, an owner that
// destroys it, and the components it owns in turn. Owned components are held
// by unique_ptr; Free() asks the owner to destroy one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tk {

class Application;

/// The exact kind of a component, known without RTTI (the control-state walk
/// records only exact kinds).
enum class ComponentKind : uint8_t {
    Component,
    Application,
    Timer,
    Control,  // a plain control of no standard kind
    Form,
    Panel,
    Label,
    Shape,
    Image,
    CheckBox,
    RadioButton,
    RadioGroup,
    GroupBox,
    Edit,
    UpDown,
    ComboBox,
    Button,
    SpeedButton,
};

const char* KindName(ComponentKind kind);

class Component {
public:
    /// A component without owner belongs to whoever constructed it (usually
    /// in a unique_ptr). `app` is the application it lives in.
    Component(Application& app, ComponentKind kind);
    /// A component owned by `owner`; use owner.Make<T>(...) to create one.
    Component(Component& owner, ComponentKind kind);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Creates a component owned by this one. T's constructor takes the owner
    /// as its first argument.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T* raw = made.get();
        Adopt(std::move(made));
        return raw;
    }

    /// Destroys this component now, through its owner. A component without
    /// owner cannot free itself; this then does nothing. Never call it from
    /// inside the component's own handler: use Application::DeferFree.
    void Free();

    ComponentKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    Component* Owner() const { return owner_; }
    Application& App() const { return app_; }

    /// Components owned by this one, in creation order.
    size_t ComponentCount() const { return owned_.size(); }
    Component* ComponentAt(size_t i) const { return owned_[i].get(); }
    /// The owned component with this name (exact, case-insensitive as the
    /// toolkit compares names), or null.
    Component* FindComponent(const std::string& name) const;

    /// Transfers ownership of `child` (currently owned by its owner) to this
    /// component.
    void TakeOwnership(Component& child);

protected:
    /// Called while the owner still exists, before members are destroyed.
    void DestroyOwned();

private:
    void Adopt(std::unique_ptr<Component> child);
    std::unique_ptr<Component> Release(Component& child);

    Application& app_;
    ComponentKind kind_;
    Component* owner_ = nullptr;
    std::string name_;
    int tag_ = 0;
    std::vector<std::unique_ptr<Component>> owned_;
};

}  // namespace tk
