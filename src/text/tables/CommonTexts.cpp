/*
 * Holds the texts that many screens share, along with those for food, stages and resources, as a
 * constant array that `BuildTable` reads through `CommonTexts`. Some keys are put together at run
 * time: the evolution lesson turns stage 3 into "STAGE3", so renaming such a key breaks a lookup
 * that no search for the full name will find. Placeholders are filled by number, so each language
 * may place them where its grammar wants them. The underscore in GET_RESULT_ITEM_MESSAGE is no
 * placeholder to `Format`, which leaves it as it is.
 */
#include "text/TextTable.h"

namespace ovlet {
namespace {

// clang-format off
constexpr TextEntry ENTRIES[] = {
    // Notice, confirmations and shortages
    {"NOTICE_TITLE", "공지", "Notice"},
    {"NOTICE_VER", "5.6.1", "5.6.1"},
    {"NOTICE_MSG",
     "^CFF5400FF5.6.1 업데이트\n\n"
     " ^CAB7740FF<밸런스 조정>\n"
     " ^C381D00FF- 매 스테이지마다 같은 수의 아이템이 나오게 됩니다.\n"
     " - 모든 스테이지의 필요 진화 열매의 수가 1개로 통일됩니다.\n"
     " - 진화열매뱃지, 강화석뱃지, 소화제뱃지의 기본능력치가 수정되었습니다.\n"
     " - 출석체크 보상 중 젬의 갯수가 1개로 수정되었습니다.\n\n"
     "^CFF5400FF5.6.0 업데이트\n\n"
     " ^CAB7740FF<실험실 오픈>\n"
     " ^C381D00FF- 핵미사일을 합성해주는 실험실이 오픈되었습니다.\n\n"
     " ^CAB7740FF<미사일 게이지 기능>\n"
     " ^C381D00FF- 미사일 버튼을 누르고 게이지가 꽉찼을 때 손가락을 때면 최대 2배로 파워가 증가합니다.\n\n",
     "^CFF5400FF5.6.1 Update\n\n"
     " ^CAB7740FF<Adjusted Balance>\n"
     " ^C381D00FF- In every stage, the item drop count is same.\n"
     " - In every stage, all monster can evolve by one evolution fruit.\n"
     " - Adjusted base ability of evolution fruit badge, enchant stone badge, digestive badge.\n"
     " - Adjusted count of daily gift gem.\n\n"
     "^CFF5400FF5.6.0 Update\n\n"
     " ^CAB7740FF<Laboratory Open>\n"
     " ^C381D00FF- You can make Nucleus missile in Laboratory.\n\n"
     " ^CAB7740FF<Missile Gauge Function>\n"
     " ^C381D00FF- If you let go of you finger when missile gauge is full, the missile power double up.\n\n"},
    {"PLEASE_CHECK_NETWORK_CONNECTION", "네트워크 연결을 확인해 주세요.", "Please check your network connection."},
    {"SORRY", "죄송합니다", "Sorry"},
    {"ARE_YOU_SURE_BUY", "정말로 구입하시겠어요?", "Buy this?"},
    {"ARE_YOU_SURE_DELETE", "정말로 삭제하시겠어요?", "Delete this?"},
    {"ARE_YOU_SURE_ESCAPE", "정말로 포기하시겠어요?", "Give up and leave?"},
    {"ARE_YOU_SURE_SELL", "정말로 파시겠어요?", "Sell this?"},
    {"ARE_YOU_SURE_QUIT", "정말로 종료하시겠어요?", "Are you sure that you want to quit game?"},
    {"ARE_YOU_SURE_EXIT", "정말로 나가시겠어요?", "Do you want to leave?"},
    {"ARE_YOU_SURE_USE", "정말로 사용하시겠어요?", "Use this?"},
    {"PLEASE_UPDATE_GAME",
     "새 버전이 나왔어요. 게임을 업데이트해 주세요.",
     "A new version is out. Please update the game."},
    {"UPDATE", "업데이트", "Update"},
    {"NOTICE", "알림", "Notice"},
    {"QUIT", "종료", "Quit"},
    {"ARE_YOU_SURE_GO_BACK", "이전 화면으로 돌아갈까요?", "Go back to the previous screen?"},
    {"GO_BACK", "돌아가기", "Go Back"},
    {"LOCK_STAGE_MSG", "이전 스테이지를 클리어하면 열립니다.", "Clear the previous stage to open this one."},
    {"LOCK_STAGE", "잠긴 스테이지", "Locked Stage"},
    {"FEED", "먹이 주기", "Feed"},
    {"SELL", "팔기", "Sell"},
    {"FOOD", "먹이", "Food"},
    {"FOOD_DIALOG_MSG_FORMAT",
     "[{0}]에게 먹이를 주겠습니까?{1}가격 : {2}G",
     "Do you want to feed [{0}]?{1}Price : {2}G"},
    {"NOT_ENOUGH_GEM_MSG", "젬이 부족합니다.", "Gem is not enough."},
    {"NOT_ENOUGH_GOLD_MSG", "골드가 부족합니다.", "Gold is not enough."},
    {"NOT_ENOUGH_ENCHANT_STONE_MSG", "강화석이 부족합니다.", "Enchant stone is not enough."},
    {"NOT_ENOUGH_MISSILE_MSG", "미사일이 부족합니다.", "Missile is not enough."},
    {"NOT_ENOUGH_EVO_FRUIT_MSG", "진화 열매가 부족합니다.", "Evolution Fruit is not enough."},
    {"NO_DIGESTIVE_MSG", "소화제가 없습니다.", "There is no digestive."},
    {"REQUIRE_MAX_LEVEL_MSG",
     "레벨이 낮아 이용할 수 없습니다. 필요 레벨 : {0}",
     "You can not use this because low level. Required level: {0}"},

    // Food
    {"FOOD1", "산딸기", "Wild Berries"},
    {"FOOD1_DESC", "아침 이슬을 맞은 새콤한 열매.", "Tart, and still wet with morning dew."},
    {"FOOD2", "김 과자", "Seaweed Crisps"},
    {"FOOD2_DESC", "바닷바람에 바삭하게 말렸어요.", "Dried to a crunch by the sea breeze."},
    {"FOOD3", "구름 사탕", "Cloud Candy"},
    {"FOOD3_DESC", "입에 넣자마자 사르르 녹아요.", "Gone the moment it touches the tongue."},
    {"FOOD4", "수정 젤리", "Crystal Jelly"},
    {"FOOD4_DESC", "어둠 속에서 은은하게 빛나요.", "It glows softly in the dark."},
    {"FOOD5", "꿀 대추", "Honey Dates"},
    {"FOOD5_DESC", "사막의 햇살만큼 달콤해요.", "As sweet as the desert sun is hot."},
    {"FOOD6", "눈꽃 빙수", "Snow Sherbet"},
    {"FOOD6_DESC", "천천히 먹어요. 머리가 띵해요!", "Eat it slowly, or your head will freeze!"},
    {"FOOD7", "군고구마", "Baked Sweet Potato"},
    {"FOOD7_DESC", "용암 옆에서 노릇하게 구웠어요.", "Baked golden beside the lava."},
    {"FOOD8", "별 과자", "Star Biscuit"},
    {"FOOD8_DESC", "한 입마다 소원이 하나씩.", "One wish in every bite."},
    {"FOOD9", "무지개 케이크", "Rainbow Cake"},
    {"FOOD9_DESC", "일곱 가지 맛이 층층이 쌓였어요.", "Seven layers, seven flavours."},
    {"FOOD_LIKE_MSG", "냠냠, 맛있어요!", "Yum, that's delicious!"},
    {"FOOD_DISLIKE_MSG", "으음, 제 입맛은 아니에요.", "Hmm, not really my taste."},
    {"FOOD_MAX_MSG", "더는 못 먹겠어요!", "I can't eat another bite!"},

    // Evolution, unlocking, the collection and the stage names
    {"EVO_SUCCESS", "진화 성공!", "Evolved!"},
    {"UNLOCK", "잠금 해제", ""},
    {"COLLECTION", "컬렉션", "Collection"},
    {"FULL_COLLECTION", "컬렉션 완성!", "Collection Complete!"},
    {"UNLOCK_SUCCESS", "잠금이 해제되었습니다.", ""},
    {"UNLOCK_STAGE_MSG", "새로운 스테이지가 열렸습니다!", ""},
    {"STAGE1", "아침의 숲", "Morning Forest"},
    {"STAGE2", "방울 해변", "Bubble Beach"},
    {"STAGE3", "사탕 언덕", "Candy Hills"},
    {"STAGE4", "수정 동굴", "Crystal Cave"},
    {"STAGE5", "황금 사막", "Golden Dunes"},
    {"STAGE6", "서리 봉우리", "Frost Peak"},
    {"STAGE7", "불씨 화산", "Ember Volcano"},
    {"STAGE8", "별빛 정원", "Starlight Garden"},
    {"STAGE9", "안개 늪", ""},
    {"STAGE10", "태엽 도시", ""},
    {"STAGE11", "구름 섬", ""},
    {"STAGE12", "영광의 성전", ""},
    {"FAVORITE", "즐겨찾기", ""},

    // Common words, feeding, digestion and resources
    {"GOLD", "골드", "Gold"},
    {"REPLAY", "다시 하기", "Replay"},
    {"PRICE", "가격", "Price"},
    {"EQUIPMENT", "장비", "Equipment"},
    {"EQUIPPED", "장착 중", "Equipped"},
    {"EQUIP", "장착", "Equip"},
    {"ITEM_EQUIP", "아이템 장착", "Equip Item"},
    {"CANCEL_EQUIP", "장착 해제", "Unequip"},
    {"EQUIP_AND_GO_OVLET_SCENE_MSG", "장착하고 알을 깨러 갈까요?", "Equip it and go break some eggs?"},
    {"PAID", "보유 중", "Owned"},
    {"BUY", "구입", "Buy"},
    {"EVO", "진화", "Evolve"},
    {"EVOLUTION", "진화", "Evolution"},
    {"MAP", "맵", "Map"},
    {"MENU", "메뉴", "Menu"},
    {"GOLD_GAME_TITLE", "골드를 잡아라!", "Catch the Gold!"},
    {"GOLD_CAPTURE", "골드 획득", "Gold Get"},
    {"MAX_LEVEL", "최고 레벨", "Max Level"},
    {"MAX_LEVEL_CAN_NOT_FEED_MSG", "최고 레벨이라 더 먹일 수 없습니다.", "This monster is fully grown."},
    {"ALREADY_EVO_MSG", "이미 진화한 몬스터입니다.", "This monster has already evolved."},
    {"IM_HUNGRY", "배고파요!", "I'm hungry!"},
    {"DO_NOT_SHOW_AGAIN", "오늘은 그만 보기", "Don't show again today"},
    {"OK", "확인", "OK"},
    {"ALREADY_DIGEST_MSG", "이미 모두 소화했습니다.", "There is nothing left to digest."},
    {"HOW_TO_UNLOCK", "잠금 해제 방법", "How to Unlock"},
    {"SETTING", "설정", "Settings"},
    {"MUSIC", "음악", "Music"},
    {"SOUND", "효과음", "Sound"},
    {"VIBRATION", "진동", "Vibration"},
    {"ON", "켜기", "On"},
    {"OFF", "끄기", "Off"},
    {"YES", "예", "Yes"},
    {"NO", "아니요", "No"},
    {"DOUBLE_COUNT", "중복 수", "Duplicates"},
    {"MON_SELL_MSG", "중복 몬스터 [{0}마리]를 팔았습니다!", "{0} monsters was sold!"},
    {"CANNOT_SELL_MON_MSG",
     "팔 수 있는 몬스터가 없습니다. 2마리 이상 중복되는 몬스터는 팔 수 있습니다.",
     "Can't sell this monster."},
    {"MY_GOLD", "내 골드", "My Gold"},
    {"DISLIKE_FOOD_MSG", "[{0}]의 입맛에 맞지 않는 먹이입니다.", "[{0}] doesn't care for this food."},
    {"DIGEST_1_MSG", "소화 게이지가 1 감소하였습니다.", "Digestive gauge has been reduced."},
    {"DIGEST_ALL_MSG", "먹이를 모두 소화했습니다.", "Everything has been digested."},
    {"LIKE_FOOD_FEED_MSG", "[{0}]에게 좋아하는 먹이를 주었습니다!", "[{0}] loved that meal!"},
    {"FULL_FEED_COUNT_MSG", "배가 불러서 먹을 수 없습니다.", "Thank you, but I'm full.."},
    {"CANNOT_FEED_DIGEST_POTION", "배고픈 상태에서 먹을 수 없습니다.", "Monster can't eat it when he is hungry."},
    {"CANNOT_FEED_BECAUSE_MAX_LEVEL",
     "다 자란 몬스터는 먹이를 먹지 않습니다.",
     "A monster at the top level needs no more food."},
    {"HUNGER", "포만감", "Fullness"},
    {"GET_RESULT_ITEM_MESSAGE", "_ 획득!", "You got _!"},
    {"THING_UNIT_WORD", "개", ""},
    {"RARE_UP", "레어 확률 증가", "Rare Up"},
    {"DOUBLE_TOUCH", "더블 터치", "Double Touch"},
    {"MISSILE", "미사일", "Missile"},
    {"FOOD_RARE", "레어 먹이", "Rare Food"},
    {"FOOD_LEGEND", "레전드 먹이", "Legend Food"},
    {"FOOD_UNCOMMON", "고급 먹이", "Uncommon Food"},
    {"FOOD_COMMON", "일반 먹이", "Common Food"},
    {"DIGEST_POTION", "소화제", "Digestive"},
    {"DIGEST_POTION_DESC",
     "먹이 게이지를 즉시 1칸 감소시킵니다.{0}[{1}]에게 [소화제]를 먹이시겠습니까?",
     "Food gauge will be decreased by 1.{0}Will you give [Digestive] to {1}?"},
    {"SUPER_DIGEST_POTION", "슈퍼 소화제", "Super Digestive"},
    {"SUPER_DIGEST_DESC", "[{0}]의 먹이 게이지를 한 번에 비웁니다.", "Empties the food gauge of [{0}] in one go."},
    {"EVO_FRUIT", "진화의 열매", "Evolution Fruit"},
    {"EVO_FRUIT_MSG",
     "몬스터에게 먹이면 진화하는 열매.{0}[{1}]에게 [진화의 열매]를 먹이시겠습니까?",
     "This is a fruit which will upgrade your monster.{0}Will you feed {1} the [fruit of evolution]?"},
    {"FREE_EVO_FRUIT_MSG", "진화의 열매 {0}개를 무료로 드립니다!", "Have {0} evolution fruit, free!"},
    {"DIGEST", "소화", "Digest"},
    {"GEM", "젬", "Gem"},
    {"ENCHANT_STONE", "강화석", "Enchant Stone"},
    {"ENCHANT_STONE_DESC", "대장간에서 아이템을 강화할 때 씁니다.", "The smithy uses these to enchant your items."},
    {"CHANGE_OPTION_COUPON", "옵션 변경 쿠폰", "Option Coupon"},
    {"CHANGE_OPTION_COUPON_DESC",
     "장비의 옵션을 한 번 바꿔 줍니다.",
     "Changes the option of a piece of equipment once."},
    {"EXIT", "나가기", "Exit"},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new entry needs no count or registration
// elsewhere. The array has static storage, and it must keep it: the lookup map holds views of
// these keys for the rest of the process, and they would dangle if the entries were local to this
// function. This group comes first in `Groups`, so when a later group repeats one of its keys, the
// entry here is the one the player sees. The unnamed namespace lets other table files call their
// own array `ENTRIES` too.
std::span<const TextEntry> TextTable::CommonTexts() { return ENTRIES; }

}  // namespace ovlet
