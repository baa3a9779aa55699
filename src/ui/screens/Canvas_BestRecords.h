#pragma once

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The best score of each mode: recorded when beaten, listed on its panel.
class Canvas_BestRecords : public CanvasControllerBase {
public:
    // Stores Global.score as mode `numberOfMode`'s best if it is higher.
    void WriteCountOfRecords(int numberOfMode);
    // Fills the panel's five numbers.
    void SetNumbersOfBestScores();
    void Button_Back();
};

}  // namespace lumora
