/*
 * Builds the quoted payee field: the payee is made field-safe, then cut by a count that keeps two
 * places for quotes and counts each inner quote twice.
 */
#include "writers/banks/payeefields.h"

#include "foundation/textutil.h"

Field payeeQuotedWhenComma(int width, bool trimmed)
{
    const auto fit = [width, trimmed](const QString &payee) {
        const QString text = trimmed ? trimBlanks(payee) : payee;
        const bool quoted = text.contains(QLatin1Char(','));
        int room = quoted ? width - 2 : width;
        qsizetype kept = 0;
        for (; kept < text.size(); ++kept) {
            const int size = quoted && text.at(kept) == QLatin1Char('"') ? 2 : 1;
            // An inner quote that needs two places when only one is left ends the cut.
            if (size > room)
                break;
            room -= size;
        }
        const QString cut = text.left(kept);
        return trimmed ? trimBlanks(cut) : cut;
    };
    return field(TextSource(Value::Payee).then(fieldSafeText).then(fit)).quotedWhenContains(QStringLiteral(","));
}
