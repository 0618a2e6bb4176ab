#include "engine/gui/toggle.hpp"
#include "screens/store/store_wnd.hpp"

namespace game {
namespace {

/// Beside a toggle of the store: opens its tab. The toggle itself exchanges the two looks and their labels.
class TabItem final : public Component {
    void Fields(FieldList& fields) override { fields("tab", tab); }

    void OnFirstFrame() override {
        Object().Require<Toggle>().ValueChanged.Connect(*this, [this](bool isOn) { OnValueChanged(isOn); });
    }

    void OnValueChanged(bool isOn) const {
        StoreWnd* store = StoreWnd::Find();
        if (isOn && store) store->SwitchTabFunc(tab);
    }

    EStoreType tab = EStoreType::Pose;
};

}  // namespace

REGISTER_COMPONENT(TabItem);

}  // namespace game
