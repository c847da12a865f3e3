#pragma once

#include <array>
#include <string>

#include "common/random.h"
#include "table/cardbox.h"

namespace zolvar {

// A player's won tricks, face down in an untidy pile, the marriage queens face
// up around it, and two lines of text at the box origin: the name with the
// credit, and a note (the announced game).
class TTrickBox : public TCardBox {
  public:
    // Takes two labels of the machine, the name line's first. The pile's
    // untidiness draws from random; credits are shown with the separator.
    TTrickBox(TDXMachine& machine, const TGameSetting& setting, int compass, TRandom& random,
              char separator);

    int Seat() const { return seat_; }
    int NameLabel() const { return nameLabel_; }
    int NoteLabel() const { return noteLabel_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Note() const { return note_; }
    bool Highlight() const { return highlight_; }
    int MarriageCount() const { return marriageCount_; }

    // Also renews the caption from the setting's name and credit of the seat,
    // and empties the note.
    void Clear() override;
    // A card of a finished trick: turned face down where it lies, then bound
    // for the pile.
    void AddItem(const TCardBoxItem& source) override;
    // A queen played with its king: face up where it lies, then bound for the
    // next place beside the pile.
    void AddMarriageCard(const TCardBoxItem& source);
    void SetNote(const std::string& text);
    void SetHighlight(bool value);

  private:
    void UpdateLabels();

    int seat_;
    TRandom& random_;
    char separator_;
    int nameLabel_;
    int noteLabel_;
    std::string caption_;
    std::string note_;
    bool highlight_ = false;
    TOffset pileOffset_;
    int marriageCount_ = 0;
};

// A queen played with its king goes face up beside the seat's trick pile.
void PlayMarriage(TCardBox& box, TCardNo card, TTrickBox& trickBox);

}  // namespace zolvar
