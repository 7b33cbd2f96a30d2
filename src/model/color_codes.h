// The names of the palette's colours. Bombs and obstacles share theirs with BombTypeCode, so a bomb
// type is a colour code as it stands.
#pragma once

namespace qv {

namespace ColorCode {
inline constexpr int Text = 0;
inline constexpr int LinkBlue = 1;
inline constexpr int White = 2;

inline constexpr int Red = 901;
inline constexpr int Green = 902;
inline constexpr int Blue = 903;
inline constexpr int Yellow = 904;
inline constexpr int Orange = 920;
inline constexpr int Indigo = 922;
inline constexpr int Violet = 923;

// Neutral in the normal view; their own colour in the rack view.
inline constexpr int PlainBomb = 900;
inline constexpr int UndoBomb = 905;
inline constexpr int WinBomb = 906;
inline constexpr int TimeBomb = 907;
inline constexpr int HintBomb = 908;
inline constexpr int DoubleBomb = 930;
inline constexpr int GhostBomb = 931;
inline constexpr int SupplyBomb = 932;
inline constexpr int FlyBomb = 933;
inline constexpr int AngleBomb = 936;
inline constexpr int SurpriseEgg = 937;

inline constexpr int Token = 934;
inline constexpr int Glimos = 935;
inline constexpr int Life = 938;

// Dyes of hats and weapons.
inline constexpr int Orchid = 924;
inline constexpr int Lime = 925;
inline constexpr int Turquoise = 926;
inline constexpr int Pink = 927;
inline constexpr int Mint = 928;
inline constexpr int Cyan = 929;
inline constexpr int Charcoal = 941;

// Seven steps of grey, from the most to the least contrast with the background of either theme.
inline constexpr int Grey1 = 943;
inline constexpr int Grey2 = 944;
inline constexpr int Grey3 = 945;
inline constexpr int Grey4 = 946;
inline constexpr int Grey5 = 947;
inline constexpr int Grey6 = 948;
inline constexpr int Grey7 = 949;

inline constexpr int StarEasy = 952;
inline constexpr int StarNormal = 951;
inline constexpr int StarHard = 940;
inline constexpr int Egg1 = StarEasy;
inline constexpr int Egg2 = StarNormal;
inline constexpr int Egg3 = Indigo;

// The floor, and a floor cell marked with the bomb of a hint.
inline constexpr int GridFloor = 953;
inline constexpr int GridHintPlain = 954;
inline constexpr int HintPlain = 955;
inline constexpr int HintRed = 956;
inline constexpr int HintGreen = 957;
inline constexpr int HintBlue = 958;
inline constexpr int HintOrange = 959;
inline constexpr int HintViolet = 960;

inline constexpr int ToggleOff = 921;
inline constexpr int SupplyUsable = 994;
inline constexpr int SupplyUnusable = 942;
inline constexpr int Gold = 950;
inline constexpr int Raspberry = 966;
inline constexpr int PaperLight = 961;
inline constexpr int PaperShade = 962;
inline constexpr int PaperShadow = 963;
inline constexpr int Muted = 964;  // a plus-one sign, an unfinished quest
inline constexpr int Khaki = 965;
inline constexpr int Panel = 995;  // the fill of a toast
inline constexpr int Background = 996;
inline constexpr int BackgroundShade = 997;
inline constexpr int Stone = 998;
inline constexpr int Theme = 999;  // the paper that every other colour is multiplied by

// Sub-codes: which view of a bomb is being coloured.
inline constexpr int NormalView = 123;
inline constexpr int RackView = 124;
}  // namespace ColorCode

}  // namespace qv
