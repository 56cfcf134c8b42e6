#include "intake/reportreader.h"

#include "foundation/productinfo.h"
#include "foundation/textutil.h"
#include "intake/reportimport.h"
#include "platform/messagesink.h"
#include "platform/regionalprofile.h"

#include <QDateTime>
#include <QHash>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

QDateTime dateValueToDateTime(double value)
{
    // A date cell shows whole seconds.
    const qint64 seconds = std::llround(value * 86400.0);
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return QDateTime(QDate(1899, 12, 30).addDays(days), QTime(0, 0).addSecs(int(rest)), Qt::UTC);
}

// Empty and "" are empty; an error value is not.
bool isEmptyValue(const CellValue &cell)
{
    return cell.kind == CellKind::Empty || (cell.kind == CellKind::Text && cell.text.isEmpty());
}

// The key of a title comparison: upper-cased, blanks at both ends removed.
QString titleKey(const QString &text)
{
    return trimBlanks(text).toUpper();
}

QString describeRules(const QList<ColumnRule> &rules)
{
    QStringList parts;
    for (const ColumnRule &rule : rules)
        parts.append(QString(rule).replace(QLatin1Char('|'), QLatin1String(" or ")));
    return parts.join(QLatin1String(", "));
}

void showValidationMessage(const QString &text)
{
    showMessage(text, QStringLiteral("Report Validation - build ") + currentProduct.buildVersion,
                MessageIcon::Critical);
}

// Collects the copied rows as cells laid out row after row, each as wide as
// the report: from its first to its last title. A cell right of the last
// title belongs to no column and is not copied, so that one stray cell far
// to the right costs nothing.
class TableBuilder {
public:
    // The most cells a table holds, the limit of a sheet's cells too: a row
    // of a wide report costs its whole width however few cells it has.
    static constexpr qint64 kMaxCells = 50'000'000;

    // sharedTexts: the workbook's shared texts, which the table shares.
    TableBuilder(int firstColumn, int width, const QVector<QString> &sharedTexts)
        : m_firstColumn(firstColumn)
        , m_width(qMax(1, width))
        , m_texts{QString()}
        , m_sharedTexts(sharedTexts)
    {
    }

    // False, with nothing copied, when the table would pass kMaxCells.
    bool addRow(const SheetRow &row)
    {
        if (qint64(m_rows + 1) * m_width > kMaxCells)
            return false;
        const int width = qBound(0, row.columnCount - m_firstColumn + 1, m_width);
        const qsizetype start = qsizetype(m_rows) * m_width;
        m_cells.resize(start + m_width, kEmpty);
        ReportTable::Cell *out = m_cells.data() + start;
        for (int c = 0; c < width; ++c)
            out[c] = tableCell(row.cell(m_firstColumn + c));
        ++m_rows;
        return true;
    }

    // Room for rows more rows, so that the cells are not copied as they
    // grow. At most kMaxReservedCells: the count comes from the sheet's own
    // declaration, which may be wrong.
    void reserveRows(int rows)
    {
        if (rows <= 0)
            return;
        const qsizetype wanted = qMin(qsizetype(rows) * m_width, kMaxReservedCells);
        m_cells.reserve(m_cells.size() + wanted);
    }

    ReportTable finish()
    {
        // A declaration that promised far more rows than came leaves no
        // room idle for the table's life.
        if (m_cells.capacity() > 2 * m_cells.size() + 4096)
            m_cells.squeeze();
        return ReportTable(m_rows, m_width, std::move(m_cells), std::move(m_texts), m_sharedTexts);
    }

private:
    static inline const ReportTable::Cell kEmpty = ReportTable::textCell(0); // ""
    static constexpr qsizetype kMaxReservedCells = qsizetype(1) << 22;

    // Numbers stay numbers. A shared text of the workbook is the workbook's
    // own, a date is kept once however many cells hold it.
    ReportTable::Cell tableCell(const CellValue &cell)
    {
        switch (cell.kind) {
        case CellKind::Empty:
            return kEmpty;
        case CellKind::Text:
            if (cell.text.isEmpty())
                return kEmpty;
            if (cell.sharedIndex >= 0 && cell.sharedIndex < m_sharedTexts.size())
                return ReportTable::sharedTextCell(cell.sharedIndex);
            return ReportTable::textCell(addText(cell.text));
        case CellKind::Number:
        case CellKind::Currency:
            if (const std::optional<ReportTable::Cell> number = ReportTable::numberCell(cell.number))
                return *number;
            break;
        case CellKind::Date: {
            if (m_dateTexts.size() > 4096)
                m_dateTexts.clear();
            auto found = m_dateTexts.constFind(cell.number);
            if (found == m_dateTexts.constEnd())
                found = m_dateTexts.insert(cell.number, addText(cellValueText(cell)));
            return ReportTable::textCell(*found);
        }
        case CellKind::Logical:
        case CellKind::Error:
            break;
        }
        const QString text = cellValueText(cell);
        return text.isEmpty() ? kEmpty : ReportTable::textCell(addText(text));
    }

    qsizetype addText(const QString &text)
    {
        m_texts.append(text);
        return m_texts.size() - 1;
    }

    int m_firstColumn;
    int m_width;
    int m_rows = 0;
    QVector<ReportTable::Cell> m_cells;
    QVector<QString> m_texts;
    QVector<QString> m_sharedTexts; // the workbook's, shared
    QHash<double, qsizetype> m_dateTexts;
};

} // namespace

std::optional<ReportTable::Cell> ReportTable::numberCell(double value)
{
    // Outside this range a value's text need not read back as the value
    // that gave it (or the value is not finite, and its text empty).
    const double magnitude = std::fabs(value);
    if (!(magnitude == 0 || (magnitude > 1e-300 && magnitude < 1e300)))
        return std::nullopt;
    // A value that is exactly the nearest to a whole number of cents below
    // 10^13 (every amount and whole number of a report) is the nearest to a
    // decimal of at most 15 significant digits: its text holds that decimal,
    // which reads back as the value itself.
    if (magnitude != 0 && magnitude < 1e11) {
        const std::optional<Cents> cents = Cents::fromAmount(value);
        if (cents && cents->amount() == value) {
            Cell cell;
            std::memcpy(&cell, &value, sizeof cell);
            return cell;
        }
    }
    // The value its text reads as: the text holds 15 significant digits, and
    // a value of 15 significant digits gives that text again. Zero's text
    // "0" reads as +0.
    double read = 0;
    if (magnitude != 0) {
        char buffer[64];
        const auto shown = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        std::from_chars(buffer, shown.ptr, read);
    }
    Cell cell;
    std::memcpy(&cell, &read, sizeof cell);
    return cell;
}

QString ReportTable::numberText(Cell c)
{
    return numberToText(numberOf(c));
}

std::optional<double> ReportTable::cellNumber(int row, int column) const
{
    const Cell c = at(row, column);
    if (!isText(c))
        return numberOf(c);
    return readNumber(textOf(c));
}

std::optional<Cents> ReportTable::cellCents(int row, int column) const
{
    const std::optional<double> amount = cellNumber(row, column);
    if (!amount)
        return std::nullopt;
    return Cents::fromAmount(*amount);
}

QString cellValueText(const CellValue &cell)
{
    switch (cell.kind) {
    case CellKind::Text:
        return cell.text;
    case CellKind::Number:
    case CellKind::Currency:
        return numberToText(cell.number);
    case CellKind::Date:
        return dateTimeToText(dateValueToDateTime(cell.number));
    case CellKind::Logical:
        return cell.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case CellKind::Empty:
    case CellKind::Error:
        break;
    }
    return QString();
}

void getReportColumnRules(ReportKind kind, QList<ColumnRule> &requiredColumns, QList<ColumnRule> &titleRowKeys)
{
    switch (kind) {
    case ReportKind::TransactionDetail:
        requiredColumns = {QStringLiteral("Date|Transaction date"),
                           QStringLiteral("Transaction type"),
                           QStringLiteral("Num|#|Transaction number"),
                           QStringLiteral("Name"),
                           QStringLiteral("Amount|Category/Product/Service amount"),
                           QStringLiteral("Clr|Cleared|Category/Product/Service cleared"),
                           QStringLiteral("Memo/Description|Memo|Line description|Description")};
        titleRowKeys = {QStringLiteral("Date|Transaction date"), QStringLiteral("Num|#|Transaction number"),
                        QStringLiteral("Name")};
        break;
    case ReportKind::VendorContacts:
        requiredColumns = {QStringLiteral("Vendor"),     QStringLiteral("Bill Street"), QStringLiteral("Bill City"),
                           QStringLiteral("Bill State"), QStringLiteral("Bill ZIP"),    QStringLiteral("Bill Country")};
        titleRowKeys = {QStringLiteral("Vendor")};
        break;
    case ReportKind::EmployeeContacts:
        requiredColumns = {QStringLiteral("Employee"), QStringLiteral("Street"), QStringLiteral("City"),
                           QStringLiteral("State"),    QStringLiteral("ZIP"),    QStringLiteral("Country")};
        titleRowKeys = {QStringLiteral("Employee")};
        break;
    case ReportKind::CustomerContacts:
        requiredColumns
            = {QStringLiteral("Customer Full Name"), QStringLiteral("Bill Street"), QStringLiteral("Bill City"),
               QStringLiteral("Bill State"),         QStringLiteral("Bill ZIP"),    QStringLiteral("Bill Country")};
        titleRowKeys = {QStringLiteral("Customer Full Name")};
        break;
    }
}

namespace {

// The title keys of a row's cells (see titleKey), computed once for all the
// rules a row is held against: the cells whose key is not empty, by column,
// and the first column whose key is empty. An error value has no key.
struct RowKeys {
    struct Key {
        int column;
        QString key;
    };
    QList<Key> keys;
    int firstEmptyColumn = 0;

    void add(int column, const QString &text)
    {
        QString key = titleKey(text);
        if (!key.isEmpty())
            keys.append({column, std::move(key)});
        else if (firstEmptyColumn == 0)
            firstEmptyColumn = column;
    }
};

RowKeys rowTitleKeys(const RowCells &rowCells)
{
    RowKeys keys;
    for (qsizetype i = 0; i < rowCells.size(); ++i) {
        if (rowCells.at(i))
            keys.add(int(i + 1), *rowCells.at(i));
    }
    return keys;
}

// The same straight from a sheet row: an empty cell (a row with a cell far
// to the right has thousands) is passed over without a text of its own.
RowKeys rowTitleKeys(const SheetRow &row)
{
    RowKeys keys;
    for (int column = 1; column <= row.columnCount; ++column) {
        const CellValue &cell = row.cell(column);
        if (cell.kind == CellKind::Empty) {
            if (keys.firstEmptyColumn == 0)
                keys.firstEmptyColumn = column;
        } else if (cell.kind != CellKind::Error) {
            keys.add(column, cellValueText(cell));
        }
    }
    return keys;
}

// A rule's alternatives upper-cased, without the empty ones (which match nothing).
struct RuleKeys {
    ColumnRule rule;
    QStringList alternatives;
};

QList<RuleKeys> ruleKeysOf(const QList<ColumnRule> &rules)
{
    QList<RuleKeys> result;
    result.reserve(rules.size());
    for (const ColumnRule &rule : rules) {
        RuleKeys keys{rule, {}};
        for (const QString &alternative : rule.split(QLatin1Char('|'))) {
            if (!alternative.isEmpty())
                keys.alternatives.append(alternative.toUpper());
        }
        result.append(keys);
    }
    return result;
}

bool keysHaveColumn(const RowKeys &keys, const RuleKeys &rule)
{
    // No alternative is empty: the cells of an empty key cannot match.
    for (const RowKeys::Key &key : keys.keys) {
        if (rule.alternatives.contains(key.key))
            return true;
    }
    return false;
}

bool keysHaveAllColumns(const RowKeys &keys, const QList<RuleKeys> &rules)
{
    for (const RuleKeys &rule : rules) {
        if (!keysHaveColumn(keys, rule))
            return false;
    }
    return true;
}

bool listMissingKeys(const RowKeys &keys, const QList<RuleKeys> &rules, QList<ColumnRule> &missingColumns)
{
    missingColumns.clear();
    for (const RuleKeys &rule : rules) {
        if (!keysHaveColumn(keys, rule))
            missingColumns.append(rule.rule);
    }
    return missingColumns.isEmpty();
}

int findTitleKeyColumn(const RowKeys &keys, const QString &title)
{
    const QString wanted = titleKey(title);
    if (wanted.isEmpty())
        return keys.firstEmptyColumn;
    for (const RowKeys::Key &key : keys.keys) {
        if (key.key == wanted)
            return key.column;
    }
    return 0;
}

} // namespace

bool rowHasColumn(const RowCells &rowCells, const ColumnRule &rule)
{
    return keysHaveColumn(rowTitleKeys(rowCells), ruleKeysOf({rule}).first());
}

bool rowHasAllColumns(const RowCells &rowCells, const QList<ColumnRule> &rules)
{
    return keysHaveAllColumns(rowTitleKeys(rowCells), ruleKeysOf(rules));
}

bool listMissingColumns(const RowCells &rowCells, const QList<ColumnRule> &rules, QList<ColumnRule> &missingColumns)
{
    return listMissingKeys(rowTitleKeys(rowCells), ruleKeysOf(rules), missingColumns);
}

int findTitleCellColumn(const RowCells &rowCells, const QString &title)
{
    return findTitleKeyColumn(rowTitleKeys(rowCells), title);
}

bool readReportTable(const Worksheet &sheet, ReportKind kind, ReportTable &table, const QString &keyColumnTitle,
                     const QString &reportName)
{
    // The rules of each kind, split and upper-cased once for the process.
    struct KindRules {
        QList<ColumnRule> required;
        QList<RuleKeys> requiredKeys;
        QList<RuleKeys> titleRowKeys;
    };
    static const QHash<int, KindRules> rulesByKind = [] {
        QHash<int, KindRules> all;
        for (const ReportKind each : {ReportKind::TransactionDetail, ReportKind::VendorContacts,
                                      ReportKind::EmployeeContacts, ReportKind::CustomerContacts}) {
            QList<ColumnRule> required;
            QList<ColumnRule> titleRow;
            getReportColumnRules(each, required, titleRow);
            all.insert(int(each), {required, ruleKeysOf(required), ruleKeysOf(titleRow)});
        }
        return all;
    }();
    const KindRules rules = rulesByKind.value(int(kind));
    const QList<ColumnRule> &requiredColumns = rules.required;
    const QList<RuleKeys> &requiredRules = rules.requiredKeys;
    const QList<RuleKeys> &titleRowRules = rules.titleRowKeys;

    int titleRow = 0;
    int keyColumn = 0;
    QList<ColumnRule> missingColumns;
    std::optional<TableBuilder> builder;
    bool tooLarge = false;

    // One pass over the sheet: rows above the title row are searched for it,
    // rows below it are copied when their key cell is not empty.
    const bool read = sheet.readRows([&](const SheetRow &row) {
        if (titleRow != 0) {
            // Without a key column every row is a record.
            if (keyColumn == 0 || !isEmptyValue(row.cell(keyColumn)))
                tooLarge = !builder->addRow(row);
            return !tooLarge;
        }
        const RowKeys keys = rowTitleKeys(row);
        if (!keysHaveAllColumns(keys, titleRowRules))
            return true;
        titleRow = row.row;
        if (!listMissingKeys(keys, requiredRules, missingColumns))
            return false;
        if (!keyColumnTitle.isEmpty()) {
            for (const QString &alternative : keyColumnTitle.split(QLatin1Char('|'))) {
                keyColumn = findTitleKeyColumn(keys, alternative);
                if (keyColumn != 0)
                    break;
            }
        }
        // The report spans its titles; the title row has at least one.
        int firstTitleColumn = 1;
        while (firstTitleColumn < row.columnCount && isEmptyValue(row.cell(firstTitleColumn)))
            ++firstTitleColumn;
        int lastTitleColumn = row.columnCount;
        while (lastTitleColumn > firstTitleColumn && isEmptyValue(row.cell(lastTitleColumn)))
            --lastTitleColumn;
        builder.emplace(firstTitleColumn, lastTitleColumn - firstTitleColumn + 1, sheet.sharedTexts());
        builder->reserveRows(row.declaredLastRow - row.row + 1);
        tooLarge = !builder->addRow(row);
        return !tooLarge;
    });

    if (!read) {
        showWorkbookOpenError(sheet.errorNumber(), sheet.errorDescription());
        return false;
    }
    if (tooLarge) {
        showWorkbookOpenError(WorkbookErrorCannotOpen,
                              QStringLiteral("The workbook is too large to read: its report spans more than "
                                             "50 million cells."));
        return false;
    }

    const QString required = describeRules(requiredColumns);
    if (titleRow == 0) {
        showValidationMessage(QStringLiteral("Report Error Checking") + kCrLf + kCrLf
                              + QStringLiteral("Unable to find the title row on your ") + reportName
                              + QStringLiteral(" report because it is missing key columns used to find it.") + kCrLf
                              + kCrLf + QStringLiteral("Required columns:") + kCrLf + required + kCrLf + kCrLf
                              + QStringLiteral("Please re-create this report with the correct columns and try again!"));
        return false;
    }
    if (!missingColumns.isEmpty()) {
        showValidationMessage(
            QStringLiteral("Report Error Checking") + kCrLf + kCrLf + QStringLiteral("The title row of your ")
            + reportName + QStringLiteral(" report was found, but it is missing ")
            + QString::number(missingColumns.size()) + QStringLiteral(" required column")
            + (missingColumns.size() > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(".") + kCrLf + kCrLf
            + QStringLiteral("Required columns:") + kCrLf + required + kCrLf + kCrLf
            + QStringLiteral("Missing columns:") + kCrLf + describeRules(missingColumns) + kCrLf + kCrLf
            + QStringLiteral("Please re-create this report with the correct columns and try again!"));
        return false;
    }
    table = builder->finish();
    return true;
}

void normalizeReportTitles(ReportTable &table, ReportKind kind)
{
    if (kind != ReportKind::TransactionDetail)
        return;
    static const struct {
        const char *titles[4];
        const char *canonical;
    } renames[] = {
        {{"CLR", "CLEARED", "CATEGORY/PRODUCT/SERVICE CLEARED", nullptr}, "Cleared"},
        {{"DATE", "TRANSACTION DATE", nullptr, nullptr}, "Date"},
        {{"NUM", "#", "TRANSACTION NUMBER", nullptr}, "Document Number"},
        {{"MEMO/DESCRIPTION", "MEMO", "LINE DESCRIPTION", "DESCRIPTION"}, "Description"},
        {{"AMOUNT", "CATEGORY/PRODUCT/SERVICE AMOUNT", nullptr, nullptr}, "Amount"},
        {{"CUSTOM PRINT NAME AS", nullptr, nullptr, nullptr}, "Custom Print Name As"},
    };
    for (int column = 1; column <= table.columnCount(); ++column) {
        // Blanks around a title do not keep it from its canonical name, just
        // as they do not keep it from passing validation.
        const QString key = titleKey(table.cell(1, column));
        bool renamed = false;
        for (const auto &rename : renames) {
            for (const char *title : rename.titles) {
                if (title && key == QLatin1String(title)) {
                    table.setCell(1, column, QString::fromLatin1(rename.canonical));
                    renamed = true;
                    break;
                }
            }
            if (renamed)
                break;
        }
    }
}
