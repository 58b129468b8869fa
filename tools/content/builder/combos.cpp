/*
 * Keeps a compile-time table of one-bar patterns and hands it out through `Combos()`. Each pattern
 * is an array of steps, and a row of `kAll` ties a view of those steps to a name, a tier and the
 * `lowers` flag. Everything has static storage, so the views stay valid for the whole run and
 * callers share one read-only table.
 */
#include "combos.h"

#include <array>

namespace builder {
namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;

constexpr MoveType kJab = MoveType::Boxing_Jab;
constexpr MoveType kHook = MoveType::Boxing_Hook;
constexpr MoveType kUpper = MoveType::Boxing_UpperCut;
constexpr MoveType kBlock = MoveType::Boxing_Block;
constexpr MoveType kDodge = MoveType::Boxing_Dodge;
constexpr MoveType kSquat = MoveType::Boxing_Squat;
constexpr MoveChannel kLead = MoveChannel::Kordo_Front;
constexpr MoveChannel kLeadLow = MoveChannel::Kordo_Front_Low;
constexpr MoveChannel kMiddle = MoveChannel::Kordo_Center;
constexpr MoveChannel kRear = MoveChannel::Kordo_Back;
constexpr MoveChannel kRearLow = MoveChannel::Kordo_Back_Low;

// A step is beat, move, lane. Beats count from 0, so the second jab here, on 2, falls on the third
// beat of the bar; steps stand in rising beat order.
constexpr ComboStep kJabs[] = {{0, kJab, kLead}, {2, kJab, kLead}};
constexpr ComboStep kOneTwo[] = {{0, kJab, kLead}, {1, kJab, kRear}};
constexpr ComboStep kOneTwoHold[] = {{0, kJab, kLead}, {2, kJab, kRear}};
constexpr ComboStep kGuardUp[] = {{0, kBlock, kMiddle}, {2, kJab, kRear}};
constexpr ComboStep kBodyTwo[] = {{0, kJab, kLeadLow}, {1, kJab, kRearLow}};
constexpr ComboStep kDoubleJabCross[] = {{0, kJab, kLead}, {1, kJab, kLead}, {2, kJab, kRear}};
constexpr ComboStep kOneTwoThree[] = {{0, kJab, kLead}, {1, kJab, kRear}, {2, kHook, kLead}};
constexpr ComboStep kUppers[] = {{0, kUpper, kRear}, {1, kUpper, kLead}, {2, kJab, kRear}};
constexpr ComboStep kBlockCounter[] = {{0, kBlock, kMiddle}, {1, kJab, kRear}, {2, kHook, kLead}};
constexpr ComboStep kBodyHead[] = {{0, kHook, kLeadLow}, {2, kHook, kLead}, {3, kJab, kRear}};
constexpr ComboStep kSlipCounter[] = {{0, kDodge, kLead}, {1, kJab, kRear}, {2, kHook, kLead}};
// A squat waits for the beat after the downbeat, so that no punch of the bar before is still in
// the air as the head goes down.
constexpr ComboStep kDuckHook[] = {{1, kSquat, kMiddle}, {3, kHook, kLead}};
constexpr ComboStep kFourPunch[] = {
    {0, kJab, kLead}, {1, kJab, kRear}, {2, kHook, kLead}, {3, kJab, kRear}};
// The pairs are half a beat apart: 0.25 s at 120 BPM, but only about 0.16 s at `kFastestBpm`
// (190).
constexpr ComboStep kQuickTwos[] = {
    {0, kJab, kLead}, {0.5, kJab, kRear}, {2, kJab, kLead}, {2.5, kJab, kRear}};
constexpr ComboStep kHookUpper[] = {
    {0, kHook, kLead}, {0.5, kUpper, kRear}, {2, kHook, kRear}, {2.5, kUpper, kLead}};
constexpr ComboStep kSlipSlip[] = {
    {0, kDodge, kLead}, {1, kDodge, kRear}, {2, kJab, kLead}, {2.5, kJab, kRear}};
constexpr ComboStep kDuckUpper[] = {{1, kSquat, kMiddle}, {3, kUpper, kRear}};

// The array takes its size from its rows, so a new one needs no count changed. Place it within its
// tier's block to keep the order `Combos()` promises. `lowers` is set by hand: it must be true for
// steps with `kDodge` or `kSquat`, as in the four rows that have it now.
constexpr std::array kAll = {
    Combo{"jab, jab", 1, false, kJabs},
    Combo{"jab-cross", 1, false, kOneTwo},
    Combo{"jab, hold, cross", 1, false, kOneTwoHold},
    Combo{"guard up, cross", 1, false, kGuardUp},
    Combo{"body jab-cross", 2, false, kBodyTwo},
    Combo{"double jab-cross", 2, false, kDoubleJabCross},
    Combo{"jab-cross-hook", 2, false, kOneTwoThree},
    Combo{"uppercuts and cross", 2, false, kUppers},
    Combo{"block and counter", 2, false, kBlockCounter},
    Combo{"hook to the body, hook to the head", 2, false, kBodyHead},
    Combo{"slip and counter", 2, true, kSlipCounter},
    Combo{"duck and hook", 2, true, kDuckHook},
    Combo{"jab-cross-hook-cross", 3, false, kFourPunch},
    Combo{"quick one-twos", 3, false, kQuickTwos},
    Combo{"hook-uppercut", 3, false, kHookUpper},
    Combo{"slip, slip, one-two", 3, true, kSlipSlip},
    Combo{"duck, uppercut", 3, true, kDuckUpper},
};

}  // namespace

std::span<const Combo> Combos() {
  return kAll;
}

}  // namespace builder
