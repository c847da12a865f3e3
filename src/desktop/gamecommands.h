#pragma once

namespace zolvar {

// What the main window asks of the game controller: the menu commands "Nová",
// "Vyložit karty", "Najít tah" and "Hrát za mě", the table button, and the
// step timer's tick. An adapter over the controller implements it.
class TGameCommands {
  public:
    virtual ~TGameCommands() = default;

    virtual void New() = 0;
    virtual void ShowCards() = 0;
    virtual void FindBestMove() = 0;
    virtual void HumanButtonClick() = 0;
    virtual void TimerTimer() = 0;
    // The computer plays the human's seat from the next question or click on.
    virtual void SetAutoplay(bool on) = 0;
};

}  // namespace zolvar
