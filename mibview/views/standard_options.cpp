/*
 * Defines the option lists declared in standard_options.h, each mapping the integers a MIB object
 * can hold to the names shown in their place. The value tables are private arrays of number-name
 * pairs, each closed by an empty entry, and every exported NxOptionList is constructed from one of
 * them during static initialization. kEnabledDisabled backs two exported lists, so editing it
 * changes every view that uses either one. View tables in other files refer to the exported lists
 * by address, as rmon.cpp does with &EntryStatusOptions on its Status columns.
 */
#include "mibview/views/standard_options.h"

namespace qsx::mibview {

namespace {

// The numbers are sparse (1, 6, 24 ... 161): only these nine interface types get a name here.
const NxOptionDesc kIfType[] = {{1, "other"},
                                {6, "ethernetCsmacd"},
                                {24, "softwareLoopback"},
                                {53, "propVirtual"},
                                {117, "gigabitEthernet"},
                                {131, "tunnel"},
                                {135, "l2vlan"},
                                {136, "l3ipvlan"},
                                {161, "ieee8023adLag"},
                                {}};
const NxOptionDesc kIfAdminStatus[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {}};
// Seven states numbered 1 through 7, each with one name.
const NxOptionDesc kIfOperStatus[] = {
    {1, "up"},      {2, "down"},       {3, "testing"},        {4, "unknown"},
    {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"}, {}};
const NxOptionDesc kIpForwarding[] = {{1, "forwarding"}, {2, "notForwarding"}, {}};
const NxOptionDesc kIpRouteType[] = {
    {1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}, {}};
// Sixteen route protocols numbered 1 to 16, one name per value.
const NxOptionDesc kIpRouteProto[] = {{1, "other"},
                                      {2, "local"},
                                      {3, "netmgmt"},
                                      {4, "icmp"},
                                      {5, "egp"},
                                      {6, "ggp"},
                                      {7, "hello"},
                                      {8, "rip"},
                                      {9, "is-is"},
                                      {10, "es-is"},
                                      {11, "ciscoIgrp"},
                                      {12, "bbnSpfIgp"},
                                      {13, "ospf"},
                                      {14, "bgp"},
                                      {15, "idpr"},
                                      {16, "ciscoEigrp"},
                                      {}};
const NxOptionDesc kIpCidrRouteType[] = {
    {1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}, {}};
const NxOptionDesc kNetToMediaType[] = {
    {1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {}};
// Shared: both SnmpAuthenTrapsOptions and OspfAdminStatusOptions are built from this one array.
const NxOptionDesc kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionDesc kDuplexStatus[] = {{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {}};
// RMON row states. Value 4's name, "invalid", is the name the Rmon views pass in their delete
// statuses.
const NxOptionDesc kEntryStatus[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {}};
const NxOptionDesc kSampleType[] = {{1, "absoluteValue"}, {2, "deltaValue"}, {}};
const NxOptionDesc kStartupAlarm[] = {
    {1, "risingAlarm"}, {2, "fallingAlarm"}, {3, "risingOrFallingAlarm"}, {}};
const NxOptionDesc kEventType[] = {
    {1, "none"}, {2, "log"}, {3, "snmp-trap"}, {4, "log-and-trap"}, {}};
const NxOptionDesc kFdbStatus[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                   {4, "self"},  {5, "mgmt"},    {}};
const NxOptionDesc kStaticStatus[] = {{1, "other"},           {2, "invalid"},
                                      {3, "permanent"},       {4, "deleteOnReset"},
                                      {5, "deleteOnTimeout"}, {}};
// Neighbor states from down (1) to full (8), eight entries.
const NxOptionDesc kOspfNbrState[] = {{1, "down"},    {2, "attempt"},       {3, "init"},
                                      {4, "twoWay"},  {5, "exchangeStart"}, {6, "exchange"},
                                      {7, "loading"}, {8, "full"},          {}};
const NxOptionDesc kOspfPermanence[] = {{1, "dynamic"}, {2, "permanent"}, {}};
// Twelve multicast routing protocols numbered 1 to 12.
const NxOptionDesc kMRouteProtocol[] = {{1, "other"},
                                        {2, "local"},
                                        {3, "netmgmt"},
                                        {4, "dvmrp"},
                                        {5, "mospf"},
                                        {6, "pimSparseDense"},
                                        {7, "cbt"},
                                        {8, "pimSparseMode"},
                                        {9, "pimDenseMode"},
                                        {10, "igmpOnly"},
                                        {11, "bgmp"},
                                        {12, "msdp"},
                                        {}};
const NxOptionDesc kDvmrpNeighborState[] = {
    {1, "oneway"}, {2, "active"}, {3, "ignoring"}, {4, "down"}, {}};
const NxOptionDesc kPimMode[] = {{1, "dense"}, {2, "sparse"}, {3, "sparseDense"}, {}};
const NxOptionDesc kPimRPState[] = {{1, "up"}, {2, "down"}, {}};
// Truth values use 1 for true and 2 for false, not 1 and 0.
const NxOptionDesc kTruth[] = {{1, "true"}, {2, "false"}, {}};

}  // namespace

// Each exported list is built from the array of the same meaning above, and every one of those
// arrays ends with the empty entry.
const NxOptionList IfTypeOptions(kIfType);
const NxOptionList IfAdminStatusOptions(kIfAdminStatus);
const NxOptionList IfOperStatusOptions(kIfOperStatus);
const NxOptionList IpForwardingOptions(kIpForwarding);
const NxOptionList IpRouteTypeOptions(kIpRouteType);
const NxOptionList IpRouteProtoOptions(kIpRouteProto);
const NxOptionList IpCidrRouteTypeOptions(kIpCidrRouteType);
const NxOptionList NetToMediaTypeOptions(kNetToMediaType);
// Built from kEnabledDisabled, the same array as OspfAdminStatusOptions further down.
const NxOptionList SnmpAuthenTrapsOptions(kEnabledDisabled);
const NxOptionList DuplexStatusOptions(kDuplexStatus);
const NxOptionList EntryStatusOptions(kEntryStatus);
const NxOptionList SampleTypeOptions(kSampleType);
const NxOptionList StartupAlarmOptions(kStartupAlarm);
const NxOptionList EventTypeOptions(kEventType);
const NxOptionList FdbStatusOptions(kFdbStatus);
const NxOptionList StaticStatusOptions(kStaticStatus);
const NxOptionList OspfAdminStatusOptions(kEnabledDisabled);
const NxOptionList OspfNbrStateOptions(kOspfNbrState);
const NxOptionList OspfPermanenceOptions(kOspfPermanence);
const NxOptionList MRouteProtocolOptions(kMRouteProtocol);
const NxOptionList DvmrpNeighborStateOptions(kDvmrpNeighborState);
const NxOptionList PimModeOptions(kPimMode);
const NxOptionList PimRPStateOptions(kPimRPState);
const NxOptionList TruthOptions(kTruth);

}  // namespace qsx::mibview
