/*
 * Defines option lists that map integer values of SNMP variables to names, each built from a local
 * array of value and name pairs closed by an empty entry. The short lists DE, ODE, ED, TV, RS and
 * ST are shared across the catalog, for example RS and ST on every row status and storage type
 * column of the SNMPv3 tables, while the longer lists cover 802.1X, port and ACL columns. Values
 * need not start at 1 or run without gaps.
 */
#include "catalog/option_lists.h"

namespace qsx::catalog {

namespace {

// Disabled is 2 and enabled is 3, unlike kED, where enabled is 1, so a column must use the list
// that matches its MIB's numbering.
const NxOptionDesc kDE[] = {{2, "disabled"}, {3, "enabled"}, {}};
// kDE with value 1, "other", added in front.
const NxOptionDesc kODE[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
const NxOptionDesc kED[] = {{1, "enabled"}, {2, "disabled"}, {}};
// True is 1 and false is 2, as in the SNMPv2 TruthValue.
const NxOptionDesc kTV[] = {{1, "true"}, {2, "false"}, {}};
// The six RowStatus values; the SNMPv3 definitions name createAndGo (4) and destroy (6) as their
// add and delete statuses.
const NxOptionDesc kRS[] = {{1, "active"},
                            {2, "notInService"},
                            {3, "notReady"},
                            {4, "createAndGo"},
                            {5, "createAndWait"},
                            {6, "destroy"},
                            {}};
// Storage types 1 to 5, used by every storage type column of the SNMPv3 tables.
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

// Public lists built from the arrays above; the arrays stay in the unnamed namespace, so other
// files reach only these.
const NxOptionList DE(kDE);
const NxOptionList ODE(kODE);
const NxOptionList ED(kED);
const NxOptionList TV(kTV);
const NxOptionList RS(kRS);
const NxOptionList ST(kST);
const NxOptionList AM(kAM);

namespace {

const NxOptionDesc kPaeState[] = {{1, "initialize"},    {2, "disconnected"},
                                  {3, "connecting"},    {4, "authenticating"},
                                  {5, "authenticated"}, {6, "aborting"},
                                  {7, "held"},          {8, "forceAuth"},
                                  {9, "forceUnauth"},   {}};
const NxOptionDesc kBackendState[] = {
    {1, "request"}, {2, "response"}, {3, "success"},    {4, "fail"},
    {5, "timeout"}, {6, "idle"},     {7, "initialize"}, {}};
const NxOptionDesc kAuthPortStatus[] = {{1, "authorized"}, {2, "unauthorized"}, {}};
const NxOptionDesc kSessionAuthenticMethod[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {}};
// 999 marks notTerminatedYet, far past the 1 to 7 of the other causes.
const NxOptionDesc kSessionTerminateCause[] = {{1, "supplicantLogoff"},
                                               {2, "portFailure"},
                                               {3, "supplicantRestart"},
                                               {4, "reauthFailed"},
                                               {5, "authControlForceUnauth"},
                                               {6, "portReInit"},
                                               {7, "portAdminDisabled"},
                                               {999, "notTerminatedYet"},
                                               {}};
// Uses the same values as kDE, 2 and 3, but here 2 means enable, whereas kDE's 2 is disabled.
const NxOptionDesc kEnableDisable[] = {{2, "enable"}, {3, "disable"}, {}};
const NxOptionDesc kMediumType[] = {{1, "copper"}, {2, "fiber"}, {}};
const NxOptionDesc kPermit[] = {{1, "deny"}, {2, "permit"}, {}};
// Starts at 0 and skips 1.
const NxOptionDesc kPortInfoType[] = {{0, "portType-none"},
                                      {2, "portType-100Base-T"},
                                      {3, "portType-100Base-X"},
                                      {4, "portType-1000Base-T"},
                                      {5, "portType-1000Base-X"},
                                      {6, "portType-10GBase-R"},
                                      {7, "portType-10GBase-CX4"},
                                      {8, "portType-SIO"},
                                      {9, "portType-module-empty"},
                                      {10, "portType-user-last"},
                                      {}};
const NxOptionDesc kLinkStatus[] = {{1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {}};
// Runs from 0 to 18 without gaps; 0 is link-down.
const NxOptionDesc kNwayStatus[] = {{0, "link-down"},
                                    {1, "full-10Mbps-8023x"},
                                    {2, "full-10Mbps-none"},
                                    {3, "half-10Mbps-backp"},
                                    {4, "half-10Mbps-none"},
                                    {5, "full-100Mbps-8023x"},
                                    {6, "full-100Mbps-none"},
                                    {7, "half-100Mbps-backp"},
                                    {8, "half-100Mbps-none"},
                                    {9, "full-1Gigabps-8023x"},
                                    {10, "full-1Gigabps-none"},
                                    {11, "half-1Gigabps-backp"},
                                    {12, "half-1Gigabps-none"},
                                    {13, "full-10Gigabps-8023x"},
                                    {14, "full-10Gigabps-none"},
                                    {15, "half-10Gigabps-8023x"},
                                    {16, "half-10Gigabps-none"},
                                    {17, "empty"},
                                    {18, "err-disabled"},
                                    {}};
const NxOptionDesc kErrorDisableReason[] = {
    {1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}, {}};

// Skips 7 between the 100Mbps and 1Gigabps entries.
const NxOptionDesc kNwayState[] = {{1, "other"},
                                   {2, "nway-enabled"},
                                   {3, "nway-disabled-10Mbps-Half"},
                                   {4, "nway-disabled-10Mbps-Full"},
                                   {5, "nway-disabled-100Mbps-Half"},
                                   {6, "nway-disabled-100Mbps-Full"},
                                   {8, "nway-disabled-1Gigabps-Full"},
                                   {9, "nway-disabled-1Gigabps-Full-master"},
                                   {10, "nway-disabled-1Gigabps-Full-slave"},
                                   {}};
const NxOptionDesc kAclProtocol[] = {{1, "none"}, {2, "icmp"},       {3, "igmp"}, {4, "tcp"},
                                     {5, "udp"},  {6, "protocolId"}, {}};

}  // namespace

const NxOptionList PaeStateOptions(kPaeState);
const NxOptionList BackendStateOptions(kBackendState);
const NxOptionList AuthPortStatusOptions(kAuthPortStatus);
const NxOptionList SessionAuthenticMethodOptions(kSessionAuthenticMethod);
const NxOptionList SessionTerminateCauseOptions(kSessionTerminateCause);
const NxOptionList EnableDisableOptions(kEnableDisable);
const NxOptionList MediumTypeOptions(kMediumType);
const NxOptionList PermitOptions(kPermit);
const NxOptionList AclProtocolOptions(kAclProtocol);
const NxOptionList PortInfoTypeOptions(kPortInfoType);
const NxOptionList LinkStatusOptions(kLinkStatus);
const NxOptionList NwayStatusOptions(kNwayStatus);
const NxOptionList ErrorDisableReasonOptions(kErrorDisableReason);
const NxOptionList NwayStateOptions(kNwayState);

}  // namespace qsx::catalog
