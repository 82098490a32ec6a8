// The command ids of the menu and the accelerator table, each named after what it does. The
// command table gives every id its label, key and action; the status addresses its check
// marks, enabled states and labels by the same names, and the presets are keyed by them.
#pragma once

namespace wayscout::cmd {

// App
inline constexpr int kSaveSettings = 32859;
inline constexpr int kLoadSettings = 32860;
inline constexpr int kExit = 105;

// Algorithm
inline constexpr int kAStarHeapIntegerNoClosed = 32819;
inline constexpr int kAStarHeapInteger = 32915;
inline constexpr int kAStarHeap = 32914;
inline constexpr int kAStarLinkedList = 32863;
inline constexpr int kAStarArray = 32857;
inline constexpr int kDijkstra = 32820;
inline constexpr int kAStarComplete = 32869;
inline constexpr int kDStar = 32864;
inline constexpr int kBestFirstSearch = 32931;
inline constexpr int kBreadthFirstSearch = 32932;
inline constexpr int kDepthFirstSearch = 32933;
inline constexpr int kRandHandRule = 32910;
inline constexpr int kDevelopment = 32866;

// Search Directions
inline constexpr int kFourDirections = 32790;
inline constexpr int kEightDirections = 32791;

// Distance Methods
inline constexpr int kManhattan = 32868;
inline constexpr int kDiagonalDistance = 32786;
inline constexpr int kPythagoras = 32788;
inline constexpr int kSimplePythagoras = 32807;

// Cost
inline constexpr int kCostByTerrain = 32784;
inline constexpr int kUniformCost16 = 32870;
inline constexpr int kUniformCost8 = 32927;
inline constexpr int kUniformCost4 = 32928;
inline constexpr int kUniformCost2 = 32838;
inline constexpr int kUniformCost1 = 32810;
inline constexpr int kUniformCostHalf = 32797;
inline constexpr int kUniformCostQuarter = 32798;
inline constexpr int kUniformCostEighth = 32799;
inline constexpr int kUniformCost0 = 32839;
inline constexpr int kMedianCost1 = 32871;
inline constexpr int kMedianCost8 = 32872;
inline constexpr int kMedianCost16 = 32875;
inline constexpr int kMedianCostAuto = 32874;
inline constexpr int kDiagonalCostOne = 32841;
inline constexpr int kDiagonalCostOnePointFour = 32842;

// Maps
inline constexpr int kDrawMode = 32849;
inline constexpr int kOpenMap = 32830;
inline constexpr int kSaveMap = 32848;

// Maps, Terrain Maps
inline constexpr int kMapMars200 = 32916;
inline constexpr int kMapMars = 32782;
inline constexpr int kMapClutter = 32783;
inline constexpr int kMapSwirl = 32789;
inline constexpr int kMapChi = 32795;
inline constexpr int kMapAuthor = 32804;
inline constexpr int kMapX = 32811;
inline constexpr int kMapWigglingSnake = 32822;
inline constexpr int kMapHill = 32826;
inline constexpr int kMapFlower = 32886;
inline constexpr int kMapIslands = 32924;
inline constexpr int kMapIsland = 32946;

// Maps, Mazes and Labyrinths
inline constexpr int kMapSquareMaze = 32907;
inline constexpr int kMapUnicursalMaze = 32908;
inline constexpr int kMapLabyrinth = 32905;
inline constexpr int kMapPerfectMaze = 32936;
inline constexpr int kMapBraidMaze = 32937;
inline constexpr int kMapCrackMaze = 32938;
inline constexpr int kMapCavernMaze = 32939;
inline constexpr int kMapDiagonalMaze = 32940;
inline constexpr int kMapSpiralMaze = 32941;
inline constexpr int kMapSegmentMaze = 32942;
inline constexpr int kMapReplicaLabyrinth = 32943;
inline constexpr int kMapManInTheMiddleLabyrinth = 32944;
inline constexpr int kMapCretanLabyrinth = 32945;
inline constexpr int kMapHexMaze = 32909;
inline constexpr int kMapCircleMaze = 32906;

// Maps, Technical Maps
inline constexpr int kMapBoxOnBoxNoG = 32781;
inline constexpr int kMapBoxOnBox = 32825;
inline constexpr int kMapStraightLine = 32809;
inline constexpr int kMapGrid = 32828;
inline constexpr int kMapCheckerBoard = 32827;
inline constexpr int kMapPipeMaze = 32829;
inline constexpr int kMapRandom = 32831;
inline constexpr int kMapBigBox = 32897;
inline constexpr int kMapRandomBoxes = 32898;
inline constexpr int kMapRandomOpenBoxes = 32925;
inline constexpr int kMapRandomTerrain = 32926;
inline constexpr int kMapGates = 32929;
inline constexpr int kMapCrashMe = 32837;
inline constexpr int kMapNoPath = 32834;
inline constexpr int kMapClearPath = 32835;

// Developers: the presets, named by their keys
inline constexpr int kPresetF12 = 32887;
inline constexpr int kPresetF11 = 32888;
inline constexpr int kPresetF10 = 32889;
inline constexpr int kPresetF9 = 32890;
inline constexpr int kPresetF8 = 32876;
inline constexpr int kPresetF7 = 32885;
inline constexpr int kPresetF6 = 32891;
inline constexpr int kPresetF5 = 32854;
inline constexpr int kPresetF4 = 32852;
inline constexpr int kPresetF3 = 32845;
inline constexpr int kPresetF2 = 32833;
inline constexpr int kPresetF1 = 32832;
inline constexpr int kPresetAltF12 = 32899;
inline constexpr int kPresetAltF11 = 32900;
inline constexpr int kPresetAltF10 = 32901;
inline constexpr int kPresetAltF9 = 32902;
inline constexpr int kPresetAltF8 = 32904;
inline constexpr int kPresetAltF7 = 32911;
inline constexpr int kPresetAltF5 = 32903;
inline constexpr int kPresetAltF1 = 32930;
inline constexpr int kPresetCtrlF12 = 32912;
inline constexpr int kPresetCtrlF5 = 32913;

// Speed
inline constexpr int kFrameRate60 = 32772;
inline constexpr int kFrameRate30 = 32774;
inline constexpr int kFrameRate10 = 32775;
inline constexpr int kFrameRate1 = 32776;
inline constexpr int kTenSecondsPerFrame = 32921;
inline constexpr int kBudget1 = 32800;
inline constexpr int kBudget10 = 32801;
inline constexpr int kBudget100 = 32802;
inline constexpr int kBudget1000 = 32803;
inline constexpr int kBudget10000 = 32808;
inline constexpr int kBudgetEntireMap = 32853;

// Options
inline constexpr int kSchemeWhite = 32816;
inline constexpr int kSchemeBlack = 32817;
inline constexpr int kSchemeGray = 32818;
inline constexpr int kSchemePaper = 32884;
inline constexpr int kZoom = 32836;
inline constexpr int kRePath = 32882;
inline constexpr int kUpdateAndRePath = 32883;
inline constexpr int kPause = 32824;
inline constexpr int kGameMode = 32894;
inline constexpr int kRoutingView = 32934;
inline constexpr int kPresearch = 32922;
inline constexpr int kPresearchView = 32923;
inline constexpr int kStroll2d = 32917;
inline constexpr int kStroll3d = 32918;
inline constexpr int kSingleLayerMap = 32919;
inline constexpr int kMultiLayerMap = 32920;

// Help
inline constexpr int kHelpContents = 32792;
inline constexpr int kHelpIndex = 32861;
inline constexpr int kHelpFind = 32862;
inline constexpr int kAbout = 104;

// Accelerators no menu item shows and no handler takes
inline constexpr int kCtrlFKey = 32867;
inline constexpr int kBackslashKey = 32880;
inline constexpr int kPageUpKey = 32892;
inline constexpr int kPageDownKey = 32893;

} // namespace wayscout::cmd
