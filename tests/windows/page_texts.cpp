// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The texts of the wizard page a window shows, measured as Windows lays them out: each
// label's text, wrapped as a static control wraps it, in its own font, against the
// control's size, and a check box's against its width; in a rich edit (the licence
// pages), whether each rule line (a run of = or -) keeps to one line on the screen.
//   page_texts.exe WINDOW_TITLE TEXT_FILE
// Prints one line per text, in UTF-8, writes the rich edit's whole text to TEXT_FILE,
// and exits 1 when some text does not fit, 2 when there is no such window.

#include <cstdio>
#include <richedit.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring oneLine(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') {
            c = L'|';
        }
    }
    return text;
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK findTop(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    // NSIS's caption on the inner pages has a space after the name.
    std::wstring title = windowText(window);
    while (!title.empty() && title.back() == L' ') {
        title.pop_back();
    }
    if (IsWindowVisible(window) && title == search->title) {
        // The wizard, not a box of the same title: the one with a page inside.
        if (FindWindowExW(window, nullptr, L"#32770", nullptr) != nullptr) {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}

// What there is instead, for the failure's message.
BOOL CALLBACK listTop(HWND window, LPARAM /*data*/) {
    if (IsWindowVisible(window)) {
        std::fprintf(stderr, "  shown: «%s» (%s)\n", utf8(windowText(window)).c_str(),
                     utf8(className(window)).c_str());
    }
    return TRUE;
}

BOOL CALLBACK collect(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

struct Measure {
    SIZE need{};
    SIZE have{};
};

// The fonts of an NSIS wizard, made again here: a font handle is its own process's. The
// dialogs' "MS Shell Dlg" 8 pt, bold for the header's title, and the Welcome and Finish
// titles' 12 pt bold (MUI2: "CreateFont ... "$(^Font)" 12 700"), at the system's DPI,
// which a DPI-aware program shares with the wizard.
HFONT fontFor(HWND control) {
    constexpr int WelcomeFinishTitle = 1201;
    constexpr int HeaderTitle = 1037;
    const int id = GetDlgCtrlID(control);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int points = id == WelcomeFinishTitle ? 12 : 8;
    const int weight = id == WelcomeFinishTitle || id == HeaderTitle ? FW_BOLD : FW_NORMAL;
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, L"MS Shell Dlg");
}

// The text as the control draws it, in its font, wrapped at its width.
Measure measure(HWND control, const std::wstring& text, UINT format, int width) {
    Measure result;
    RECT client{};
    GetClientRect(control, &client);
    result.have = {client.right, client.bottom};
    HDC dc = GetDC(nullptr);
    const HFONT font = fontFor(control);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT need{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &need, format | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    result.need = {need.right, need.bottom};
    return result;
}

bool isRule(const std::wstring& line) {
    if (line.size() < 10) {
        return false;
    }
    for (const wchar_t c : line) {
        if (c != line.front() || (c != L'=' && c != L'-')) {
            return false;
        }
    }
    return true;
}

} // namespace

int wmain(int count, wchar_t* arguments[]) {
    // The system's DPI, as the wizard (dpiAware in its manifest) sees it.
    SetProcessDPIAware();
    if (count != 3) {
        std::fputs("usage: page_texts.exe WINDOW_TITLE TEXT_FILE\n", stderr);
        return 2;
    }
    Search search{arguments[1]};
    EnumWindows(findTop, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        std::fprintf(stderr, "page_texts: no wizard «%s»\n", utf8(search.title).c_str());
        EnumWindows(listTop, 0);
        return 2;
    }
    std::vector<HWND> children;
    EnumChildWindows(search.found, collect, reinterpret_cast<LPARAM>(&children));
    bool fits = true;
    HDC screen = GetDC(nullptr);
    std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    for (HWND child : children) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        const std::wstring kind = className(child);
        const std::wstring text = windowText(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (kind == L"Static" && !text.empty() && (style & SS_TYPEMASK) <= SS_RIGHT) {
            const UINT prefix = (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
            RECT client{};
            GetClientRect(child, &client);
            const Measure m =
                measure(child, text, DT_WORDBREAK | DT_EXPANDTABS | prefix, client.right);
            const bool ok = m.need.cy <= m.have.cy && m.need.cx <= m.have.cx;
            fits = fits && ok;
            std::printf("%s label «%s» needs %ldx%ld of %ldx%ld\n", ok ? "fits" : "CUT",
                        utf8(oneLine(text)).c_str(), m.need.cx, m.need.cy, m.have.cx, m.have.cy);
        } else if (kind == L"Button" && !text.empty() &&
                   ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX ||
                    (style & BS_TYPEMASK) == BS_CHECKBOX)) {
            const Measure m = measure(child, text, DT_SINGLELINE, 0);
            const LONG box = GetSystemMetrics(SM_CXMENUCHECK) + 4;
            const bool ok = m.need.cx + box <= m.have.cx;
            fits = fits && ok;
            std::printf("%s check box «%s» needs %ld of %ld\n", ok ? "fits" : "CUT",
                        utf8(oneLine(text)).c_str(), m.need.cx + box, m.have.cx);
        } else if (kind.rfind(L"RichEdit", 0) == 0 || kind.rfind(L"RICHEDIT", 0) == 0) {
            // Its text (WM_GETTEXT, which Windows carries between processes), with each
            // paragraph's end as one \r, as its character positions count it.
            const auto length = SendMessageW(child, WM_GETTEXTLENGTH, 0, 0);
            std::wstring got(static_cast<size_t>(length) + 1, L'\0');
            got.resize(static_cast<size_t>(
                SendMessageW(child, WM_GETTEXT, got.size(), reinterpret_cast<LPARAM>(got.data()))));
            std::wstring all;
            for (size_t i = 0; i < got.size(); ++i) {
                if (!(got[i] == L'\r' && i + 1 < got.size() && got[i + 1] == L'\n')) {
                    all += got[i] == L'\n' ? L'\r' : got[i];
                }
            }
            int rules = 0;
            int wrapped = 0;
            size_t start = 0;
            while (start <= all.size()) {
                size_t end = all.find(L'\r', start);
                if (end == std::wstring::npos) {
                    end = all.size();
                }
                const std::wstring line = all.substr(start, end - start);
                if (isRule(line)) {
                    ++rules;
                    const auto first =
                        SendMessageW(child, EM_EXLINEFROMCHAR, 0, static_cast<LPARAM>(start));
                    const auto last =
                        SendMessageW(child, EM_EXLINEFROMCHAR, 0, static_cast<LPARAM>(end - 1));
                    wrapped += first != last ? 1 : 0;
                }
                start = end + 1;
            }
            const bool ok = wrapped == 0;
            fits = fits && ok;
            std::printf("%s text of %zu characters: %d rules, %d of them wrapped\n",
                        ok ? "fits" : "CUT", all.size(), rules, wrapped);
            if (FILE* out = _wfopen(arguments[2], L"wb")) {
                const std::string bytes = utf8(all);
                std::fwrite(bytes.data(), 1, bytes.size(), out);
                std::fclose(out);
            }
        }
    }
    std::fflush(stdout);
    return fits ? 0 : 1;
}
