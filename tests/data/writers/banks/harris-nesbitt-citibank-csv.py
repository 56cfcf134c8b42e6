# Writes the golden files of "Harris Nesbitt - Issued Checks", "Harris
# Nesbitt - Voided Checks" and "Citibank - Standard Positive Pay - CSV" from
# the formats' record tables, over the report of
# tests/writers/banks/harrisnesbittcitibankcsv_test.cpp (the counters-only
# report with one more row, a memo "VOID: 50.00" at -50.00):
#   python3 harris-nesbitt-citibank-csv.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from golden_fields import zf, bf, sp, safe, amount, mmddyy, yyyymmdd, write

out = sys.argv[1]

# The test's context.
ACCT = '12,3456789012345678901234567890123456789'
REMOTE = 'Acme, Holdings of Springfield Municipal LLC'
BANK_CODE = '01 - NYB - New York Metro'
TODAY = (2025, 3, 9)

LONG = ('Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, '
        'Ltd. of Springfield')
assert len(LONG) > 80

# The checks isCheckIncluded accepts with voids taken, in report order:
# number (digits), date, cents (a void's from its memo), the "Amount" cell
# negated in cents, void, payee.
checks = [
    ('1001', (2025, 1, 15), 123456, 123456, False, 'Acme Supply'),
    ('1002', (2025, 2, 3), 7500, 0, True, 'Bolt Hardware'),
    ('1003', (2025, 2, 4), 0, 0, True, 'Cory Lane'),        # names no amount
    ('1004', (2025, 2, 5), 1234, 0, True, 'Dana Oak'),      # cleared, amount 0
    ('1006', (2024, 7, 4), 100, 100, False, 'Smith, Jones & Co'),  # "A-1006"
    ('1007', (2024, 12, 31), 500, 500, False, LONG),
    ('1013', (2024, 3, 1), 10000000000, 10000000000, False, 'Big Builder'),  # 11 digits of cents
    ('1015', (2025, 1, 2), 2000, 2000, False, ''),
    ('1018', (2025, 3, 3), 5000, 5000, False, 'Gil Hart'),  # "VOID: 50.00" at -50.00: an issue
]

# ---- Harris Nesbitt (240): detail 20/21, trailer 40/43 ----
# Fixed width: the account keeps its commas; a number longer than its field
# leaves the check out.
def harris(voided):
    lines, total = [], 0
    for n, d, c, rc, v, p in checks:
        if v != voided or len(str(c)) > 10:
            continue
        lines.append(zf(ACCT, 10) + zf(n, 10) + ('21' if voided else '20') + zf(str(c), 10) + mmddyy(d) + '00'
                     + (sp(50) if voided else bf(safe(p), 50)) + sp(150))
        total += c
    lines.append(zf(ACCT, 10) + '9' * 10 + ('43' if voided else '40') + zf(str(total), 10) + zf(str(len(lines)), 6)
                 + '00' + sp(200))
    return lines

write(out, 'harris-nesbitt-issued-checks', harris(False), 240)
write(out, 'harris-nesbitt-voided-checks', harris(True), 240)

# ---- Citibank - Standard Positive Pay - CSV: H, D per check, T ----
# Every value loses its commas before it is cut; an amount whose "0.00"
# text is longer than 11 leaves the check out.
def nocomma(t): return safe(t).replace(',', '')

code = BANK_CODE[:2]
code = code[1:] if code.startswith('0') else code
account = nocomma(ACCT)[:10]
lines = ['H,' + nocomma(REMOTE)[:30] + ',' + yyyymmdd(TODAY)]
issues, total = 0, 0
for n, d, c, rc, v, p in checks:
    if len(amount(c)) > 11:
        continue
    lines.append(','.join(['D', code, account, 'V' if v else '', n[:10], '' if v else amount(c), yyyymmdd(d), '',
                           nocomma(p)[:80]]))
    issues += 0 if v else 1
    total += rc
lines.append(','.join(['T', code, account, str(issues), amount(total)]))
write(out, 'citibank-standard-positive-pay-csv', lines)
