#pragma once

// The information window's text and its template files. The setup keeps
// the whole text: the header line, CR LF, then the window lines joined by
// CR LF. The page shows the header in two boxes (the 12-character engine
// name the slave panel shows, then 26 more) and the window lines in an
// editor. A template file (*.txt, Windows-1252) holds the header line and
// at most 8 window lines of at most 38 characters, each line ending with
// CR LF.

#include "common/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace settings::infowindow {

inline constexpr int kNameWidth = 12;
inline constexpr int kRestWidth = 26;
inline constexpr int kLineWidth = 38;
inline constexpr int kMaxLines = 8;
// Far more than any template; a larger file is refused unread.
inline constexpr qint64 kMaxTemplateBytes = 64 * 1024;

struct InfoText {
    QString header;
    // The window lines joined by CR LF.
    QString lines;

    friend bool operator==(const InfoText &, const InfoText &) = default;
};

// The setup's text split at its first CR LF (none: all of it is header).
InfoText splitInfoText(const QString &text);
// The text the setup keeps.
QString joinInfoText(const InfoText &info);

// The two header boxes of a header: the first 12 characters, and the next
// 26, which are shown only when the header is longer than 12.
struct HeaderBoxes {
    QString name;
    QString rest;
    bool restInUse = false;
};
HeaderBoxes headerBoxes(const QString &header);

// Why a template file cannot be loaded: it could not be read (reason), or
// it is no template: too many or too long lines (the page says so with
// message 141), or a character the unit cannot show (unshownCharacter, the
// character in words, for a message that says so).
struct TemplateLoad {
    InfoText info;
    QString readFailure;
    QString unshownCharacter;
    bool valid = false;
};

// A template's text from its bytes. Lines may end with CR LF, LF or CR.
// Valid when it has at most 8 window lines (an empty rest counts as one) of
// at most 38 characters, every character one the unit shows (a slashed o is
// taken as an o with diaeresis). The header is cut to the 38 characters the
// boxes hold.
TemplateLoad parseTemplate(const QByteArray &bytes);
TemplateLoad loadTemplateFile(const QString &path);

// The bytes of a template: the header line, CR LF, the window lines, CR LF.
QByteArray templateBytes(const InfoText &info);
common::Status saveTemplateFile(const QString &path, const InfoText &info);

// True when the extension of a chosen template name is "txt" (any case).
bool hasTemplateExtension(const QString &path);

} // namespace settings::infowindow
