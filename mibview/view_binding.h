// The binding of a view's page: before each row (or group) is shown, it fills the items the
// viewer adds, the counters' rates since the last read and the interfaces' names.
#pragma once

#include "binding/request2edits.h"
#include "mibview/counter_rates.h"
#include "mibview/interface_names.h"
#include "mibview/prepared_view.h"

namespace qsx::mibview {

class ViewBinding : public NxSNMPRequest2Edits {
public:
    // The page, the names and the clock outlive the binding (the window owns them).
    ViewBinding(QWidget* owner, const PreparedPage& page, const InterfaceNames& names,
                const ViewClock& clock);

protected:
    void ShowResponse() override;

private:
    const PreparedPage& page_;
    const InterfaceNames& names_;
    const ViewClock& clock_;
    CounterRates rates_;
};

}  // namespace qsx::mibview
