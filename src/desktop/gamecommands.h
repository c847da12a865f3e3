#pragma once

#include <filesystem>
#include <string>

namespace zolvar {

// What the main window asks of the game controller: the menu commands "Nová",
// "Otevřít...", "Vyložit karty", "Najít tah" and "Hrát za mě", the table
// button, the step timer's tick and the history window's "Uložit". An adapter
// over the controller implements it.
class TGameCommands {
  public:
    virtual ~TGameCommands() = default;

    virtual void New() = 0;
    // "Vyložit karty": lays the declarer's cards down, or tells why not.
    virtual void LayDown() = 0;
    // "Najít tah": shows the card the computer would lay for the seat on turn.
    virtual void Hint() = 0;
    virtual void HumanButtonClick() = 0;
    virtual void TimerTimer() = 0;
    // The computer plays the human's seat from the next question or click on.
    virtual void SetAutoplay(bool on) = 0;
    // Starts the deal of a game record. A record that cannot be read or will
    // not do throws EZolvarError, and the hand on the table stays as it was.
    virtual void LoadRecord(const std::filesystem::path& file) = 0;
    // Writes the deal's record; returns the name written.
    virtual std::filesystem::path SaveRecord(const std::string& fileName) = 0;
};

}  // namespace zolvar
