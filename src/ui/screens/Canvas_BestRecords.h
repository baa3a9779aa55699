#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace lumora {

class Canvas;

// The best score of each mode: recorded when beaten, listed on its panel.
class Canvas_BestRecords : public Component {
public:
    void OnCreate() override;

    // Stores Global.score as mode `numberOfMode`'s best if it is higher.
    void WriteCountOfRecords(int numberOfMode);
    // Fills the panel's five numbers.
    void SetNumbersOfBestScores();
    void Button_Back();

private:
    Ref<Canvas> canvas;
};

}  // namespace lumora
