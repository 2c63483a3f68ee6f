#include "catalog/option_lists.h"

namespace qsx {

namespace {

const NxOptionDesc kDE[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionDesc kODE[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
const NxOptionDesc kED[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionDesc kTV[] = {{1, "true"}, {2, "false"}, {}};
const NxOptionDesc kRS[] = {{1, "active"},
                            {2, "notInService"},
                            {3, "notReady"},
                            {4, "createAndGo"},
                            {5, "createAndWait"},
                            {6, "destroy"},
                            {}};
const NxOptionDesc kST[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                            {4, "permanent"}, {5, "readOnly"}, {}};
const NxOptionDesc kAM[] = {{1, "tacacs"},
                            {2, "xtacacs"},
                            {3, "tacacs-plus"},
                            {4, "radius"},
                            {5, "none"},
                            {6, "other"},
                            {}};

}  // namespace

const NxOptionList DE(kDE);
const NxOptionList ODE(kODE);
const NxOptionList ED(kED);
const NxOptionList TV(kTV);
const NxOptionList RS(kRS);
const NxOptionList ST(kST);
const NxOptionList AM(kAM);

}  // namespace qsx
