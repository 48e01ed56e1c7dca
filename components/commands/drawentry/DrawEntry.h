#pragma once
#include "interfaces/LotteryDescription.h"
#include "platform/CString.h"
#include "platform/Time.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class IConfig;
class IInput;
class CEdit;

// What the draw entry shares: how numbers become the data manager's value pair, the shipped
// history rule, and the base of the four entry dialogs.
namespace zovcmd {

// Card values "A23456789TJQK" are 1-13; 0 for any other character.
int CardValue(char ch);
char CardChar(int value);
// Two decimal digits per card of the first four characters (a missing card counts 0):
// "A23K" gives 1020313, "A23" 1020300.
int PackCards(const char* text);

// The first and the last 8 digits of a 16-digit string.
void SplitDigitString(const char* digits16, int* value1, int* value2);

// Pairs first .. first+count-1 of a text of consecutive two-digit pairs, joined by blanks.
CString JoinPairs(const char* pairs, int first, int count);

// Draws dated at or before the system setting UpdateDate are shipped history.
bool IsShippedHistory(IConfig* config, int yyyymmdd);

// "%04d年%02d月%02d日", with " %02d:%02d" when withTime.
CString FormatDrawDate(const CTime& time, bool withTime);

// The time of day a lottery's k-th draw of a day is held at (k from 1); the first draw time
// for lotteries drawn once a day or a k outside the table.
uint16_t DrawTimeOfDay(const LotteryDescription& d, int k);

// A moment with the date of one time and the time of day of another.
CTime CombineDateAndTime(const CTime& date, const CTime& timeOfDay);

// A moment of no particular day at hhmm, for a time picker.
CTime ClockTime(uint16_t hhmm);

inline constexpr DWORD kEntryDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kEntryEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Where an entry dialog's shared controls stand: the group box at 7,7, the date picker's width
// and the row of OK and Cancel.
struct EntryLayout {
    UINT idd;
    short cx, cy;
    short frameCx, frameCy;
    short dateCx;
    short okX, cancelX, buttonsY;
};
// Group box, date label and picker, then the dialog's own items, then OK and Cancel.
DialogTemplate EntryTemplate(const EntryLayout& layout, std::vector<DialogItem> items);

// Base of the entry dialogs: fields exchanged with their controls, input errors, the number
// pad and coloured labels.
class CDrawEntryDlg : public CBaseDialog {
public:
    enum : UINT {
        IDC_FRAME = 1043,
        IDC_DATE = 1045,
    };
    CDrawEntryDlg(const DialogTemplate& tpl, CWnd* parent) : CBaseDialog(tpl, parent) {}

    // Subclasses the group box and the buttons; a dialog subclasses its own controls after.
    BOOL OnInitDialog() override;

    BOOL addMode = TRUE;
    IInput* input = nullptr;   // the number pad; none in a bare dialog
    LotteryDescription desc{}; // of the open lottery

protected:
    // "输入错误" with the information icon, then the control focused (an edit's text selected).
    void InputError(const char* text, UINT focusId, bool select = true);
    // Adding must follow the previous draw, in time (the time picker's message when byTime)
    // and in issue; false once the error is shown.
    bool DrawFollows(const CTime& previous, const CTime& moment, bool byTime, UINT focusId);
    bool IssueFollows(int previousIssue, int issue, UINT focusId);
    // An issue is typed whole (fullLength digits) or, for yyyyNNN issues, in the published yyNNN
    // form; TypedIssue widens the short form with the century of the draw date and refuses it
    // when the year differs from the date's (false once the error is shown).
    bool IssueComplete(const CString& text, int fullLength) const;
    bool TypedIssue(const CString& text, int fullLength, const CTime& date, int* issue, UINT focusId);
    // The title of adding or changing; a change also locks the given controls.
    void ShowEntryMode(std::initializer_list<UINT> lockedInChange);
    // For lotteries drawn on a timetable. Adding: the next draw after the previous one, the
    // issue text replaced where the timetable starts a new count. Changing: the draw's own moment.
    void ProposeScheduledDraw(const CTime& previous, unsigned issueFormat, CString& issueText,
                              CTime& drawDate, CTime& timeOfDay) const;
    // Opens the pad below an edit with the given keys; nothing while it is already open.
    void OfferPad(UINT editId, const std::vector<CString>& keys, int perRow, int rows,
                  const char* separator = nullptr, int groupWidth = 0);
    static std::vector<CString> DigitKeys();

    // Copies every bound field to its control (no edit notification acts meanwhile), and back.
    virtual void FieldsToControls();
    virtual void ControlsToFields();
    void BindText(UINT id, CString* field) { m_texts.push_back({id, field, false}); }
    // A bound edit the user types in: each change is read back, then OnFieldEdited.
    void BindEdit(UINT id, CString* field) { m_texts.push_back({id, field, true}); }
    void BindTime(UINT id, CTime* field) { m_times.push_back({id, field}); }

    CString Text(UINT id) const;
    void SetText(UINT id, const char* text);
    CTime PickerTime(UINT id) const;
    void SetPickerTime(UINT id, const CTime& time);
    void Enable(UINT id, BOOL on);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    virtual void OnInputHelper(UINT editId) = 0;
    virtual void OnFieldEdited(UINT editId) = 0;

    // What a new date changes, between reading the fields and writing them back; without it
    // the date picker's notification is left to the base dialog.
    std::function<void()> m_followDate;

    struct LabelColour {
        UINT id;
        COLORREF colour;
    };
    std::vector<LabelColour> m_labelColours;
    struct TextField {
        UINT id;
        CString* field;
        bool edited;
    };
    struct TimeField {
        UINT id;
        CTime* field;
    };
    std::vector<TextField> m_texts;
    std::vector<TimeField> m_times;
    // Set while fields are written to the controls, so edit notifications move no focus.
    bool m_writing = false;

    CBaseGroupBox m_frame;
    CBaseButton m_ok, m_cancel;
};

} // namespace zovcmd
