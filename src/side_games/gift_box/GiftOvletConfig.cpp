/*
 * Holds the gift table and the box of each stage from 2 to 8, and derives the name of a box's
 * picture from its type.
 */
#include "side_games/gift_box/GiftOvletConfig.h"

#include "text/Format.h"

namespace ovlet {

// The type is both key and first field of a row, so the two must be changed together.
const std::map<GiftOvletConfig::GiftTypes, GiftOvletConfig::Gift> GiftOvletConfig::gifts{
    {GiftTypes::Buff, {GiftTypes::Buff, 5, 100}},
    {GiftTypes::Digestive, {GiftTypes::Digestive, 10, 80}},
    {GiftTypes::EnchantStone, {GiftTypes::EnchantStone, 5, 20}},
    {GiftTypes::EvoFruit, {GiftTypes::EvoFruit, 2, 30}},
    {GiftTypes::Gem, {GiftTypes::Gem, 1, 10}},
};

const std::map<int, GiftOvletConfig::GiftBox> GiftOvletConfig::GIFT_BOXES{
    {2, {2, BoxTypes::GiftBox, 3000}},  {3, {3, BoxTypes::GoldBox, 6000}},  {4, {4, BoxTypes::GoldBox, 15000}},
    {5, {5, BoxTypes::GiftBox, 35000}}, {6, {6, BoxTypes::GoldBox, 50000}}, {7, {7, BoxTypes::GoldBox, 50000}},
    {8, {8, BoxTypes::GiftBox, 50000}},
};

// Gold boxes share one picture, the others have one per stage: stage 3 gives GoldOvletBox, stage 5
// gives GiftOvlet5.
std::string GiftOvletConfig::BoxImageName(int stageId) {
  return GetGiftBox(stageId).boxType == BoxTypes::GoldBox ? "GoldOvletBox" : Format("GiftOvlet{0}", stageId);
}

}  // namespace ovlet
