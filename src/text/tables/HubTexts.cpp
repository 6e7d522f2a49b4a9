/*
 * Holds the texts of the shop, smithy, daily gifts, lab, promotions and monster details, as
 * constant entries that join the common lookup map through `HubTexts`. Adjacent literals are
 * joined with nothing between them, so a long text broken inside a sentence carries its space at
 * the end of the piece. For the same reason a comma lost between the Korean and the English would
 * still compile, merging both into one field. Keys are matched letter by letter, so
 * SMITHT_NPC_NAME has to be asked for in just that spelling, and a rename must reach its callers
 * as well.
 */
#include "text/TextTable.h"

namespace ovlet {
namespace {

// clang-format off
constexpr TextEntry ENTRIES[] = {
    // Shop, smithy, attendance, gifts and levelling up
    {"DO_YOU_WANT_TO_BUY_MSG", "구입하시겠어요?", "Do you want to buy?"},
    {"BUY_SUCCESS_MSG", "구입을 완료했습니다.", "It's yours!"},
    {"ALREADY_BUY", "구입 완료", "Purchased"},
    {"ITEM_BOX", "내 아이템", "My Items"},
    {"SHOP", "상점", "Shop"},
    {"SHOP_NPC_NAME", "상점 주인", "Shopkeeper"},
    {"SHOP_WELCOME",
     "어서오세요! 맘껏 구경하세요~! 사면 더 좋구요~^^!",
     "welcome! Please visit All-you-can! buying things is even better."},
    {"SMITHY", "대장간", "Smithy"},
    {"SMITHT_NPC_NAME", "대장장이", "Blacksmith"},
    {"IF_ENCHANTED", "강화하면", "After enchanting"},
    {"DO_YOU_WANT_TO_ENCHANT", "강화하시겠어요?", "Enchant this item?"},
    {"ENCHANT_SUCCESS_MSG", "강화 성공!", "Enchanted!"},
    {"INVOCATION_CHANCE", "발동확률", "Trigger chance"},
    {"SECOND", "초", " sec"},
    {"EQUIP_IS_MAX_ENCHANTED_MSG", "더 이상 강화할 수 없는 아이템입니다.", "This item can't be enchanted any further."},
    {"ENCHANT_NOT_SUPPORTED", "강화할 수 없는 아이템입니다.", "This item can't be enchanted."},
    {"MAX_ENCHANT_LEVEL", "최고 강화 레벨", "Max Enchant Level"},
    {"MAX_ENCHANT_COMPLETE", "최고 강화 완료!", "Fully Enchanted!"},
    {"NO_SEL_ITEM_MSG", "아이템을 골라 보세요.", "Pick an item."},
    {"NO_ENCHANT_ITEM_MSG", "강화할 아이템이 없군. 상점부터 다녀오게!", "Nothing to enchant? Visit the shop first!"},
    {"SOUND_SETTING", "소리 설정", "Sound Settings"},
    {"PLEASE_UNLOCK_PREV_ITEM_SLOT_MSG", "[{0}] 슬롯을 먼저 잠금해제 해주세요.", "Please unlock [{0}] slot first."},
    {"ENCHANT_COST", "강화 비용", "Enchant Cost"},
    {"SMITHY_WELCOME", "어서 오게! 마침 화로가 잘 달아올랐군.", "Come in! The forge is good and hot."},
    {"SMITHY_WELCOME2", "강화할 아이템을 골라 보게.", "Pick an item and I'll make it stronger."},
    {"ATTEND_DIALOG_TITLE", "출석 체크", "Daily Check-in"},
    {"ATTEND_WELCOME", "반가워요! 오늘의 선물이 도착했어요.", "Good to see you! Here is today's gift."},
    {"GET", "받기", "Get"},
    {"GET_ATTEND_GIFT", "출석 선물 받기", "Get Daily Gift"},
    {"MULTIPLE", "배", "times"},
    {"DAILY_GIFT", "오늘의 선물", "Daily Gift"},
    {"YOU_GET_DAILY_GIFT_MSG", "오늘의 선물을 받았습니다!", "You got today's gift!"},
    {"ALREADY_GET_DAILY_GIFT",
     "오늘은 보상을 받았습니다. 내일 또 만나요!",
     "You got a today's gift already. See you tomorrow!"},
    {"GIFT", "선물", "Gift"},
    {"GIFT_2_DESC_1", "선물 상자가 하나 더 있어요!", "There is one more gift box!"},
    {"GIFT_2_DESC_2", "광고를 보면 열 수 있어요.", "Watch an ad to open it."},
    {"GIFT_2_OPEN_COMPLETE_MSG", "두 번째 선물을 열었습니다!", "You opened the second gift!"},
    {"GIFT_2_NO_BUTTON_DESC", "하나만 받기", "Just one, thanks"},
    {"GIFT_2_YES_BUTTON_DESC", "둘 다 받기", "Open both"},
    {"GOLD_SMALL", "골드 주머니", "Gold Pouch"},
    {"GOLD_MID", "골드 자루", "Gold Sack"},
    {"GOLD_LARGE", "골드 상자", "Gold Box"},
    {"LEVEL_UP", "레벨 업", "Level UP"},
    {"LEVEL_UP_DESC", "축하합니다! 터치 파워가 +{0} 증가했습니다.", "Congratulations! Touch power got +{0} !"},
    {"FREE_DIGEST_POTION", "무료 소화제", "Free Digestive"},
    {"CRITICAL", "크리티컬", "Critical"},
    {"EVO_MON_SKILL", "진화 몬스터 능력", "Evolved Monster Skill"},
    {"GOLD_GAME_SUB_TITLE", "화면을 문질러 동전을 잡으세요!", "Rub the screen to catch the coins!"},
    {"GOLD_GAME_TITLE_GEM_MSG", "가끔 젬도 떨어져요!", "Now and then a gem falls too!"},
    {"IF_SET_PET", "펫으로 삼으면", "As your pet"},
    {"LEVEL_UP_HELP_MSG", "5레벨마다 터치 파워가 1씩 올라갑니다.", "Every 5 levels add 1 touch power."},
    {"OVLET_GAME_TUTO", "알을 두드리거나 문질러 보세요!", "Tap or rub the egg!"},

    // New monsters, the privacy consent and the collection
    {"TRELVO_AD_TITLE", "Trelvo 추천 게임", "Featured games"},
    {"NEW_MONSTER", "새로운 몬스터!", "New Monster!"},
    {"NEW_MON_HIT_TOGETHER_MSG", "새로운 몬스터 [{0}]도 함께 알을 깹니다!", "New monster [{0}] breaks a egg together!"},
    {"CONGRATULATION", "축하합니다!", "Congratulations!"},
    {"TOUCH_POWER_UP", "터치 파워 +{0} 증가!", "Touch power +{0} increased!"},
    {"OK_GREAT", "좋아요!", "Great!"},
    {"AD_POLICY_MSG",
     "오블렛 PC판은 완전 무료 게임입니다.\n그래서 광고 자리가 있지만, 이 버전에는 추천 게임만 나옵니다.",
     "Ovlet Desktop Edition is entirely free to play.\n"
     "That is why it has room for ads; this version only features other free games."},
    {"PRIVACY_POLICY_BTN", "개인정보 처리방침 동의", "Accept Privacy Policy"},
    {"PRIVACY_POLICY_BTN_TOOLTIP", "먼저 여기를 눌러 동의해 주세요!", "Please read and accept this first!"},
    {"AGREE", "동의", "Agree"},
    {"DISAGREE", "동의 안 함", "Disagree"},
    {"PRIVACY_POLICY_MSG",
     "오블렛을 설치해 주셔서 감사합니다. 이 게임은 개인정보를 수집하지 않습니다.\n\n"
     "외부 분석 및 광고 서비스는 쿠키(사람이 아닌 기기를 구분하는 작은 텍스트 파일)와 익명 정보(실행 횟수, 이용 "
     "및 광고 기록, 도시 단위 위치)를 사용합니다. 이 버전은 그런 서비스에 연결하지 않으며 아무것도 전송하지 "
     "않습니다. 원하지 않으면 언제든 게임을 그만두어 거부할 수 있습니다.\n\n"
     "문의: 게임을 받은 페이지의 관리자\n"
     "이 안내문이 방침의 전문입니다.",
     "Thank you for installing Ovlet. The game collects no personal information.\n\n"
     "Outside analytics and ad services use cookies (small text files that identify a device, not a person) and "
     "anonymous data (launch counts, usage and ad history, city-level location). This version connects to none of "
     "them and sends nothing. You can always refuse such use by not playing.\n\n"
     "Contact: the maintainers of the download page.\n"
     "This notice is the full policy."},
    {"TOUCH_SCREEN", "화면을 터치하세요", "Touch to Start"},
    {"FLY_GIFT_TITLE", "선물 찬스!", "Gift Chance!"},
    {"FLY_GIFT_MSG", "동영상 광고 시청 후 선물이 즉시 지급됩니다.", "Get free gift\nby watching a movie AD!\n"},
    {"WATCH_AD_AND_GET_GIFT", "광고 시청 후 선물 지급!", "Watch Ad & Get Gift!"},
    {"WATCH_AD_AND_GET_DIGEST", "광고 보고 소화제 받기", "Watch Ad & Get Digestive"},
    {"GIFT_GET", "선물 획득!", "Gift Received!"},
    {"REWARD", "보상", "Reward"},
    {"FOOD_TOOLTIP", "먹이를 주면 레벨이 올라요!", "Feed me to level up!"},
    {"EVO_COLLECTION", "진화 도감", "Evolved"},
    {"NORMAL_COLLECTION", "일반 도감", "Normal"},
    {"ITEM", "아이템", "Item"},
    {"POWER", "파워", "Power"},
    {"ITEM_INFO", "아이템 정보", "Item Info"},
    {"COUNT", "수량", "Count"},
    {"TOUCH", "터치", "Touch"},
    {"BASIC_INFO", "기본 정보", "Basic Info"},
    {"ENCHANT_INFO", "강화 정보", "Enchant Info"},
    {"CHANGE_ITEM", "아이템 교체", "Change Item"},
    {"STAGE", "스테이지", "Stage"},
    {"LEGEND_MONSTER", "레전드 몬스터", "Legend Monster"},
    {"RARE_MONSTER", "레어 몬스터", "Rare Monster"},

    // The lab
    {"LABORATORY", "실험실", "Laboratory"},
    {"NPC_LABOR_NAME", "괴짜 과학자", "Scientist"},
    {"NPC_LABOR_GREET", "이히힛! 이 몸의 실험실에 잘 왔다!", "Ah-ha-ha! Welcome to my laboratory!"},
    {"NPC_LABOR_MISSILE_MSG",
     "미사일을 모아 오면 핵미사일로 만들어 주지!",
     "Bring me missiles and I'll make you a nuclear one!"},
    {"MY_MISSILES", "내 미사일", "My Missiles"},
    {"COMPOUND_MISSILE_BTN", "합성하기", "Compound"},
    {"COMPOUND_MISSILE_TAB", "미사일 합성", "Missiles"},
    {"COMPOUND_COST", "합성 비용", "Compound Cost"},
    {"LABOR_MISSILE_DESC", "일반 미사일 {0}개", "Normal Missile x{0}"},
    {"LABOR_NUCLEUS_DESC", "파워 {0}배 핵미사일", "Power x{0} Missile"},
    {"MISSILE_COMPOUND_DIALOG_TITLE", "핵미사일 합성", "Make a Nuclear Missile"},
    {"MISSILE_COMPOUND_DIALOG_MSG",
     "알 체력의 {0}%씩 {1}방 터지는 핵미사일입니다. 합성하시겠습니까?",
     "This missile attacks {0}% of egg's HP for {1} times. Do you want to make this missile?"},
    {"NUCLEUS_MISSILE", "핵미사일", "Nuclear Missile"},
    {"COMPOUNDING", "합성 중...", "Compounding..."},
    {"COMPOUND_SUCCESS", "합성 성공!", "Success!"},
    {"COST_MSG", "필요한 재료", "You will need"},
    {"REMAIN", "남은 수량", "Remain"},

    // Other free games, for the cross-promotion panel
    {"PROMO_SUPERTUX", "슈퍼턱스", "SuperTux"},
    {"PROMO_SUPERTUX_PITCH",
     "펭귄과 함께 얼음 섬을 달리고 뛰어넘어요!",
     "Run and jump across an icy island with a brave penguin!"},
    {"PROMO_SUPERTUXKART", "슈퍼턱스카트", "SuperTuxKart"},
    {"PROMO_SUPERTUXKART_PITCH",
     "드리프트와 아이템으로 겨루는 신나는 카트 경주!",
     "Drift, boost and bowl your way to first place!"},
    {"PROMO_HEDGEWARS", "헤지워즈", "Hedgewars"},
    {"PROMO_HEDGEWARS_PITCH",
     "분홍 고슴도치들의 왁자지껄 포격 대결!",
     "Pink hedgehogs, silly weapons, one turn at a time!"},
    {"PROMO_WESNOTH", "웨스노스 전투", "The Battle for Wesnoth"},
    {"PROMO_FROZEN_BUBBLE", "프로즌 버블", "Frozen Bubble"},
    {"PROMO_PINGUS", "핑구스", "Pingus"},
    {"PROMO_NEVERBALL", "네버볼", "Neverball"},
    {"PROMO_OPENTTD", "오픈TTD", "OpenTTD"},
    {"PROMO_WIDELANDS", "와이드랜즈", "Widelands"},
    {"PROMO_FREECIV", "프리시브", "Freeciv"},

    // A monster's details
    {"NO_LEGEND_MSG",
     "스테이지를 클리어하면 레전드 몬스터가 나타납니다.",
     "Clear the stage and its legend will start to appear."},
    {"LEVEL", "레벨", "Level"},
    {"NORMAL_TYPE", "일반형", "Normal"},
    {"EVO_TYPE", "진화형", "Evolved"},
    {"TOUCH_POWER_HELP_MSG",
     "몬스터를 모으고 키울수록 터치 파워가 올라갑니다.",
     "Collect and raise monsters to grow your touch power."},
    {"FREE", "무료", "Free"},
};
// clang-format on

}  // namespace

// Fourth in `Groups`, after the common, monster and item texts, so a key that one of those already
// uses keeps their text and the entry here is ignored. The patterns go through `Format`, to which
// a percent sign is ordinary text: with the arguments 20 and 3, MISSILE_COMPOUND_DIALOG_MSG begins
// "This missile attacks 20% of egg's HP for 3 times". Spaces at the edges survive as well, such as
// the one in front of " sec", so a caller that joins it to a number adds none.
std::span<const TextEntry> TextTable::HubTexts() { return ENTRIES; }

}  // namespace ovlet
