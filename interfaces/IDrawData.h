#pragma once
#include "interfaces/LotteryDescription.h"
#include <cstdint>

class CTime;

// Views of the draw-data operations.
enum DrawView {
    DRAW_VIEW_ANALYSIS = 0, // the analysis view: the current part, play type, analysis mode and settings
    DRAW_VIEW_LOTTERY = 1,  // every stored draw of the lottery, raw records
    DRAW_VIEW_CHART = 2,    // the analysis view followed by the forecast record, when one is set
};

// One draw of a view. Records stay valid until the next OpenLottery; those of views 0 and 2
// also across the next 32 reloads.
class IDrawRecord {
public:
    // The number bytes, 16 of them, unused bytes 0xFF. Group 1, then groups 2 and 3; the
    // three-digit test-number game: 0-2 drawn digits (byte 0 above 9 when not yet drawn),
    // 3 machine, 4 ball set, 5-7 test digits (byte 5 above 9 when none), 8 = 1 test record.
    virtual const uint8_t* GetNumbers() = 0;
    // Draw time as hhmm.
    virtual int GetTime() = 0;
    // yyyymmdd for modes 0 and 1 (mode 1 is what ModifyDraw and DeleteDraw take back);
    // out, when given, receives the local date and time of the draw.
    virtual int GetDate(CTime* out, int mode) = 0;
    virtual int GetIssue() = 0;

protected:
    ~IDrawRecord() = default;
};

// The draw data of the open lottery: one object for the whole run, whose content follows
// IDataMan::OpenLottery. Calls come from the GUI thread.
class IDrawData {
public:
    // Draws of the view; index count stands for the coming draw.
    virtual int GetDrawCount(int view) = 0;
    // Draw index of the view (0 the oldest); -2 the latest; null outside the view.
    virtual IDrawRecord* GetDraw(int index, int view) = 0;
    // The view's numbers as one decimal integer, first number highest; -1 when there is none.
    virtual int GetDrawValue(int index, int view) = 0;
    // a = 1 every group, 0 the view's numbers; b = 0 two-digit pairs, 1 display text.
    // The text stays valid until the calling thread's next call.
    virtual const char* GetDrawText(int index, int view, int a, int b) = 0;
    virtual int GetLotteryId() = 0;
    // LotteryFamily of the view: 0 the analysis level, 1 and 2 the lottery's own.
    virtual int GetFamily(int view) = 0;
    virtual const LotteryDescription* GetLotteryInfo() = 0;
    // 0 display name; 255 the name for titles and file names; 10 and 2 chart-tree roots.
    virtual const char* GetName(int which) = 0;
    // Current 46-byte play-type entry or null; *id its 1-based number (0 none), name 32 bytes.
    virtual const void* GetPlayType(int* id, char* name) = 0;
    virtual const void* GetAnalysisMode(int* id, char* name) = 0;
    // The part analysed, low byte: 0 group 1, 1 group 2.
    virtual int GetCodeType() = 0;
    virtual int GetNumberCount(int view) = 0;
    virtual int GetMinNumber(int view) = 0;
    virtual int GetMaxNumber(int view) = 0;
    // High 16 bits issue digits, low 16 bits ISSUE_FORM_*.
    virtual unsigned GetIssueFormat() = 0;
    // The issue following the latest draw; x is passed through and unused.
    virtual int GetNextIssue(int x) = 0;
    // The three selection calls come between IZovMain::BeginLotteryChange and EndLotteryChange.
    // Each clears what depends on it (play type, analysis mode, forecast row).
    virtual void SetCodeType(int part) = 0;
    virtual void SetPlayType(const void* entry) = 0;
    virtual void SetAnalysisMode(const void* entry) = 0;
    // Rebuilds the views from the store and the settings; what tells which setting changed.
    virtual void Reload(unsigned what) = 0;
    // 2: the day's test-only draw; 0: the same while it is not part of the analysis view.
    virtual IDrawRecord* GetSpecialDraw(int kind) = 0;
    virtual IDrawRecord* GetForecastRow() = 0;
    // Copies GetNumberCount(0) bytes; null clears the row.
    virtual void SetForecastRow(const uint8_t* numbers) = 0;
    // Omission query: code 1 single, 16 group (code & 0xFF), bit 31 when numbers are given;
    // param 1-8 a position, 9 the sum, 10 its last digit. -1 when undetermined.
    virtual int GetDrawAttribute(unsigned code, int param, int drawIndex, const uint8_t* numbers) = 0;
    // Three-state query: kind 1, 2, 4, 8, 16 (code & 0xFF), bit 31 when numbers are given;
    // param 0xFFFF0000+p, 0xFFFF0010+s, 0xFFFF0100, 0xFFFF0200, 0xFFFF1000, or a value offset j.
    virtual int GetAttributeSkip(unsigned code, unsigned param, int drawIndex, const uint8_t* numbers) = 0;

protected:
    ~IDrawData() = default;
};
