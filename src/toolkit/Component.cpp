// Ownership of components: owned components live in unique_ptrs in creation
// order and are destroyed last first, each moved out of the list before it is
// destroyed so that nothing can reach a half-destroyed component through it.
#include "toolkit/Component.h"

#include "platform/Cp1250.h"
#include "toolkit/Application.h"

namespace tk {

const char* KindName(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Component: return "Component";
    case ComponentKind::Application: return "Application";
    case ComponentKind::Timer: return "Timer";
    case ComponentKind::Control: return "Control";
    case ComponentKind::Form: return "Form";
    case ComponentKind::Panel: return "Panel";
    case ComponentKind::Label: return "Label";
    case ComponentKind::Shape: return "Shape";
    case ComponentKind::Image: return "Image";
    case ComponentKind::CheckBox: return "CheckBox";
    case ComponentKind::RadioButton: return "RadioButton";
    case ComponentKind::RadioGroup: return "RadioGroup";
    case ComponentKind::GroupBox: return "GroupBox";
    case ComponentKind::Edit: return "Edit";
    case ComponentKind::UpDown: return "UpDown";
    case ComponentKind::ComboBox: return "ComboBox";
    case ComponentKind::Button: return "Button";
    case ComponentKind::SpeedButton: return "SpeedButton";
    }
    return "?";
}

Component::Component(Application& app, ComponentKind kind) : app_(app), kind_(kind) {}

Component::Component(Component& owner, ComponentKind kind) : app_(owner.App()), kind_(kind), owner_(&owner) {}

Component::~Component()
{
    DestroyOwned();
    if (static_cast<Component*>(&app_) != this) {
        app_.ForgetComponent(this);
    }
}

void Component::DestroyOwned()
{
    // The list may change while a component is destroyed (a control frees its
    // child controls through their owners, possibly this one), so take one at
    // a time from the end.
    while (!owned_.empty()) {
        std::unique_ptr<Component> last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
}

void Component::Free()
{
    if (owner_ == nullptr) {
        return;
    }
    std::unique_ptr<Component> self = owner_->Release(*this);
    self.reset();
}

Component* Component::FindComponent(const std::string& name) const
{
    const std::string wanted = platform::LowerCaseCp1250(name);
    for (const auto& c : owned_) {
        if (c->name_.size() == name.size() && platform::LowerCaseCp1250(c->name_) == wanted) {
            return c.get();
        }
    }
    return nullptr;
}

void Component::TakeOwnership(Component& child)
{
    if (child.owner_ == this || child.owner_ == nullptr || &child == this) {
        return;
    }
    std::unique_ptr<Component> moved = child.owner_->Release(child);
    if (moved) {
        Adopt(std::move(moved));
    }
}

void Component::Adopt(std::unique_ptr<Component> child)
{
    child->owner_ = this;
    owned_.push_back(std::move(child));
}

std::unique_ptr<Component> Component::Release(Component& child)
{
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<Component> out = std::move(*it);
            owned_.erase(it);
            return out;
        }
    }
    return nullptr;
}

}  // namespace tk
