/*
 * Binds an item to a port selector's check boxes through the check-box-bits adapter, padding short
 * port lists so every box has a bit to show.
 */
#include "dialogs/pattern/port_list_binding.h"

#include <QCheckBox>

#include "binding/request2edits.h"
#include "device/port_selector.h"

namespace qsx::dialogs {

namespace {

class PortListAdapter : public NxControlAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList* options, const std::string& text,
              const std::string& raw) const override {
        std::string octets = raw;
        // Example: a highest bit of 27 needs 27 / 8 + 1 = 4 octets; a 2-octet value gets two zero
        // octets, so the boxes for bits 16 to 27 show as ports that are not members.
        const size_t needed = b.Bits.empty() ? 0 : static_cast<size_t>(maxBit(b) / 8 + 1);
        if (octets.size() < needed)
            octets.resize(needed, '\0');
        binding::CheckBoxBitsAdapter().Show(b, options, text, octets);
    }
    bool Take(const NxControlBinding& b, const NxOptionList* options,
              std::string& raw) const override {
        return binding::CheckBoxBitsAdapter().Take(b, options, raw);
    }
    void Clear(const NxControlBinding& b) const override {
        binding::CheckBoxBitsAdapter().Clear(b);
    }

private:
    static int maxBit(const NxControlBinding& b) {
        int m = 0;
        for (int bit : b.Bits)
            m = std::max(m, bit);
        return m;
    }
};

const PortListAdapter kPortList;

}  // namespace

void BindPortSelector(NxSNMPRequest2Edits& binding, int item, TStackingPortUitForm& selector,
                      const std::string& bitList) {
    // The binding parses and checks the bit list; the port-list adapter then takes over.
    std::vector<QCheckBox*> boxes = selector.PortCheckBoxes();
    binding.BindCheckBoxes(item, bitList, boxes);
    // The shared adapter replaces the one on the last binding in the list, which is taken to be
    // the one BindCheckBoxes has just added.
    binding.Bindings.back().Adapter = &kPortList;
}

}  // namespace qsx::dialogs
