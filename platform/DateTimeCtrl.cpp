/*
 * Backs the date picker window class with a QDateTimeEdit and translates between its signals and
 * the picker's messages. CreateCommonControlWidget chooses a widget by window class name and, for
 * the picker, installs DateTimeProc as the window's classProc. CDateTimeCtrl holds no value of its
 * own: its calls become DTM_ messages that DateTimeProc answers from the widget. Edits by the user
 * travel the other way, from dateTimeChanged to a DTN_DATETIMECHANGE notification.
 */
#include <QDateTimeEdit>
#include "platform/DateTimeCtrl.h"
#include "platform/Gbk.h"
#include "platform/WndImpl.h"

namespace {
class DateTimeWidget : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    // True while DateTimeProc sets the value; dateTimeChanged fires inside setDateTime, so the
    // handler sees the flag and sends no notification.
    bool programmatic = false;
};

SYSTEMTIME ToSystem(const QDateTime& dt) {
    QDate d = dt.date();
    QTime t = dt.time();
    // Qt numbers Monday 1 to Sunday 7, SYSTEMTIME Sunday 0 to Saturday 6: 7 % 7 gives 0 and Monday
    // stays 1.
    return SYSTEMTIME{(WORD)d.year(), (WORD)d.month(), (WORD)(d.dayOfWeek() % 7), (WORD)d.day(), (WORD)t.hour(),
                      (WORD)t.minute(), (WORD)t.second(), (WORD)t.msec()};
}

bool DateTimeProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* d = dynamic_cast<DateTimeWidget*>(wnd->GetWidget());
    if (!d)
        return false;
    switch (message) {
    case DTM_GETSYSTEMTIME:
        if (lp)
            *(SYSTEMTIME*)lp = ToSystem(d->dateTime());
        result = GDT_VALID;
        return true;
    case DTM_SETSYSTEMTIME: {
        // There is no empty state, so a request to clear the value fails and the old one stays.
        if (wp != GDT_VALID || !lp) {
            result = FALSE;
            return true;
        }
        auto* st = (const SYSTEMTIME*)lp;
        QDateTime dt(QDate(st->wYear, st->wMonth, st->wDay), QTime(st->wHour, st->wMinute, st->wSecond));
        // A date such as 30 February is refused before the widget is touched.
        if (!dt.isValid()) {
            result = FALSE;
            return true;
        }
        d->programmatic = true;
        d->setDateTime(dt);
        d->programmatic = false;
        result = TRUE;
        return true;
    }
    case DTM_SETFORMAT: {
        QString f = GbkToQString(lp ? (const char*)lp : "");
        f.replace(QLatin1String("tt"), QLatin1String("AP"));
        d->setDisplayFormat(f.isEmpty() ? QStringLiteral("yyyy-MM-dd") : f);
        result = TRUE;
        return true;
    }
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

QWidget* CreateStatusBarWidget(CWnd::Impl* impl, DWORD style, QWidget* parent);
QWidget* CreateToolBarWidget(CWnd::Impl* impl, DWORD style, QWidget* parent);
QWidget* CreateHeaderWidget(CWnd::Impl* impl, DWORD style, QWidget* parent);

QWidget* CreateCommonControlWidget(CWnd::Impl* impl, const CString& name, DWORD style, QWidget* parent) {
    if (name.CompareNoCase("SysDateTimePick32") == 0) {
        impl->classProc = DateTimeProc;
        auto* d = new DateTimeWidget(parent);
        d->setCalendarPopup(!(style & DTS_UPDOWN));
        // DTS_TIMEFORMAT (0x0009) contains the DTS_UPDOWN bit, so the whole mask is compared;
        // style 0x0001 alone still shows a date.
        d->setDisplayFormat((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT ? QStringLiteral("HH:mm:ss") : QStringLiteral("yyyy-MM-dd"));
        // Set before the signal is connected, so the initial value notifies nobody.
        d->setDateTime(QDateTime::currentDateTime());
        HWND h = impl->hwnd;
        QObject::connect(d, &QDateTimeEdit::dateTimeChanged, [h, d](const QDateTime& dt) {
            if (d->programmatic)
                return;
            NMDATETIMECHANGE nm{{}, GDT_VALID, ToSystem(dt)};
            SendNotify(CWnd::FromHandle(h), DTN_DATETIMECHANGE, &nm.nmhdr);
        });
        return d;
    }
    if (name.CompareNoCase("msctls_statusbar32") == 0)
        return CreateStatusBarWidget(impl, style, parent);
    if (name.CompareNoCase("ToolbarWindow32") == 0)
        return CreateToolBarWidget(impl, style, parent);
    if (name.CompareNoCase("SysHeader32") == 0)
        return CreateHeaderWidget(impl, style, parent);
    return nullptr;
}

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysDateTimePick32", nullptr, style, rect, parent, id);
}

DWORD CDateTimeCtrl::GetTime(CTime& time) const {
    SYSTEMTIME st{};
    DWORD r = GetTime(&st);
    // On another result the caller's time stays unchanged.
    if (r == GDT_VALID)
        time = CTime(st);
    return r;
}

BOOL CDateTimeCtrl::SetTime(const CTime& time) {
    SYSTEMTIME st{};
    if (!time.GetAsSystemTime(st))
        return FALSE;
    return SetTime(&st);
}
