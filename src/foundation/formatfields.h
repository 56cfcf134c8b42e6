#pragma once
// The entry fields each bank format asks of the user, as data: which of the
// main window's per-format fields a format shows, with their captions, rows,
// places and widths in twips, the marks for values the bank provides, the
// note that explains the marks, and the bank numbers filled in for the user.
//
// Most formats share one of three layouts (no fields; the account number
// alone; routing number and account number); the others have blocks of their
// own. A custom format shows the routing and account number boxes its stored
// field list uses. Every layout starts from the window's neutral layout
// (neutralFieldPlacements) and names only what it shows: a field that is not
// named stays hidden.
//
// Names are compared whole, case and blanks included.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The per-format fields of the main window: five text boxes and the bank code
// pick list.
enum class FormatField { RemoteID, BankID, BatchID, AccountID, AccountNumber, BankCode };

// The mark right of a box: "*" for a value the bank provides, "**" for one
// that counts up by itself. The account number box and the pick list have
// none.
enum class FieldMark { None, ProvidedByBank, AutoIncrement };

// Places in twips, relative to the window's client area.
constexpr int kFieldRowOneTop = 3420;
constexpr int kFieldRowPitch = 420;
constexpr int kFieldCaptionDrop = 60;       // a caption stands this far below its row's top
constexpr int kFieldColumnLeft = 1380;      // captions of single-column layouts; the note
constexpr int kFieldBoxLeft = 2830;         // boxes of single-column layouts (1380 + 1450)
constexpr int kFieldFirstCaptionLeft = 255; // captions of the neutral layout's first column
constexpr int kFieldBoxWidth = 1700;
constexpr int kBankCodeWidth = 2715;
constexpr int kFieldCaptionWidth = 1425;
constexpr int kFieldLabelHeight = 315; // the note and the captions of the text boxes
constexpr int kFieldNoteWidth = 6250;
constexpr int kFieldMarkGap = 50; // between a box's right edge and its mark

// Top of row 1 to 4: 3420, 3840, 4260, 4680.
constexpr int fieldRowTop(int row)
{
    return kFieldRowOneTop + (row - 1) * kFieldRowPitch;
}

// Where one field stands and what its caption says. The box's top is its
// row's top, the caption's top 60 lower; the mark stands 50 right of the box
// at the box's top.
struct FieldPlacement {
    FormatField field = FormatField::RemoteID;
    int row = 1; // 1 to 4
    QString caption;
    FieldMark mark = FieldMark::None;
    int boxLeft = kFieldBoxLeft;
    int boxWidth = 0; // 0: the box's neutral width (1700, the pick list 2715)
    int captionLeft = kFieldColumnLeft;
    int captionWidth = kFieldCaptionWidth;
    int captionHeight = 0; // 0: the caption keeps its height

    int width() const;
    int boxTop() const { return fieldRowTop(row); }
    int captionTop() const { return fieldRowTop(row) + kFieldCaptionDrop; }
    int markLeft() const { return boxLeft + width() + kFieldMarkGap; }
};

// What one format shows.
struct FormatFieldLayout {
    QList<FieldPlacement> fields; // the fields shown, in the order they are set
    QString note;                 // the note under the fields; "" shows none
    int noteTop = fieldRowTop(3);
    int noteWidth = kFieldNoteWidth;
    // The "Company Address" and "Select Reports" buttons with their captions.
    bool addressAndReportButtons = false;

    const FieldPlacement *placementOf(FormatField field) const;
    bool showsPickList() const { return placementOf(FormatField::BankCode) != nullptr; }
};

// One layout with the format names that use it.
struct FormatFieldEntry {
    QStringList names;
    FormatFieldLayout layout;
};

// Every built-in layout in the order the names are tried: the three shared
// layouts, then the formats' own blocks. Each built-in format name stands in
// exactly one entry; so does the retired "Royal Bank of Canada".
const QList<FormatFieldEntry> &formatFieldEntries();

// The neutral places of the five text boxes (the pick list's are fixed by the
// window): remote ID and batch ID in the first column, bank ID, account ID
// and account number in the second, captions "Remote ID", "Bank ID", "Batch
// ID", "Account Number", every mark "*".
const QList<FieldPlacement> &neutralFieldPlacements();

// The layout of a bank list text: a built-in format's entry; for a custom
// format entry (kCustomFormatPrefix and a name) the routing and account number
// boxes its stored field list uses; an empty layout for any other text.
// Reads the settings for a custom format only.
FormatFieldLayout formatFieldLayoutFor(const QString &bankFormatName);

// The bank number put into an empty bank ID box for the format; "" when the
// format fills in none.
QString prefilledBankNumberOf(const QString &bankFormatName);

// Whether the custom format of that name (the text after kCustomFormatPrefix,
// blanks included) writes comma-separated values: its stored OptionCSV
// setting under the name without leading and trailing blanks, the setting's
// default when none is stored; nothing when the stored value is no Boolean.
std::optional<bool> customFormatIsCommaSeparated(const QString &formatName);
