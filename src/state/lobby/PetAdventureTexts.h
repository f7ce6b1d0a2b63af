#pragma once
// What a pet tells of its adventure (11013 with no items: the event number 0..7), shown by the
// lobby and the shop alike.
inline constexpr const char* kPetAdventureTexts[8] = {
    "您的伙伴终于摆脱了火星人,安全返回! ",
    "您的伙伴与别人打架了，经验值增加 ",
    "您的伙伴在外面结交了新朋友，心情增加了 ",
    "您的伙伴在外遇到了坏人，心情变坏了 ",
    "您的伙伴被火星人抓走了！！回来时容光焕发、酒足饭饱!",
    "您的伙伴被火星人抓走，然后勇敢的挣脱了! ",
    "您的伙伴在网吧玩了会【Velquin】，心情大好 ",
    "您的伙伴在外打工，经验值增加了",
};
