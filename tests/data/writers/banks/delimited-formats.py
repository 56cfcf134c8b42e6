# Writes the golden bank files of the comma- and Tab-separated formats of
# tests/writers/banks/delimitedformats_test.cpp (Woodforest to BMO Harris)
# from their line layouts:  python3 delimited-formats.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from delimitedlines import *

out = sys.argv[1]

ACCT = '12,34567890123456789012345'   # the run passes it as the account's setting holds it
BANKID = '012 345678901234567'

LONG = ('Ren\u00e9e & Fils Wholesale, Ltd\r\nNorth Dock\tPaint & Glass, Tile and Stone Supply for Homes, '
        'Shops and Offices of the Whole Eastern Seaboard and of the Gulf Coast States')

# The checks the formats accept, in report order: number cell, date (m, d, y),
# whole cents, void, payee.
checks = [
    ('101', (7, 3, 2026), 1234, False, 'Smith, Jones & Co'),
    ('102', (7, 4, 2026), 7500, True, 'A  &  B, Inc'),           # a void naming its amount
    ('103', (7, 5, 2026), 0, True, 'J. Smith & Co.'),            # a void naming none
    ('104', (7, 6, 2026), 2000, True, 'Smith & Sons, Inc.'),     # a cleared void of amount 0
    ('A-106', (7, 8, 2026), 100, False, LONG),                   # letters, with the option on
    ('107', (7, 9, 2026), 12345678901, False, 'Big Check'),      # 12 characters of amount
    ('108', (7, 10, 2026), 123456789012350, False, 'Bigger Check'),  # 16 characters of amount
    ('109', (7, 11, 2026), 500, False, 'Tab\tand "Quote", Ltd'),
    ('110', (7, 12, 2026), 250, False, 'Three   Blanks  Here'),
]

# Longer than every payee field, also once cleaned.
assert len(LONG) > 128 and len(clean_text(LONG, '.&-')) > 128

def fits(text, n): return n is None or len(text) <= n

# The checks whose amount text fits the field: a number is never cut.
def written(limit):
    return [c for c in checks if fits(amount(c[2]), limit)]

# ---- Woodforest Bank - CSV ----
write(out, 'woodforest-bank-csv', [
    line(',', [no(ACCT, ',')[:10], digits(n)[:12], slashed(d), amount(c), no(p, '<>(){},'), 'CN' if v else 'IS'])
    for n, d, c, v, p in written(12)])

# ---- CNL Bank ----
write(out, 'cnl-bank', [
    line(',', [no(ACCT, ',')[:14], digits(n)[:10], amount(c), plain(d), cut_trim(safe(no(p, ',')), 25),
               'V' if v else 'I'])
    for n, d, c, v, p in written(11)])

# ---- NexBank - TX ----
write(out, 'nexbank-tx', [
    line('\t', [slashed(d), digits(n), p, amount(c), 'V' if v else 'I'])
    for n, d, c, v, p in written(None)])

# ---- American National Bank - Omaha ----
# The payee, trimmed, between double quotes when it holds a comma, within 50
# characters quotes included.
anb_title = 'Acount Number,Date,Check Number,Amount,Type,Payee'
write(out, 'american-national-bank-omaha', [anb_title] + [
    line(',', [no(ACCT, ',')[:20], slashed(d), digits(n)[:15], amount(c), 'V' if v else 'I']) + ',' + quoted_payee(p, 50, True)
    for n, d, c, v, p in written(15)])

# ---- Whitney Bank/Hancock Bank ----
def whitney_payee(p):
    p = no(safe(p), ',')
    if '&' in p:
        p = trim(no(p, '&').replace('  ', ' '))   # one pass, left to right: three blanks become two
    return cut_trim(p, 45)

write(out, 'whitney-bank-hancock-bank', [
    line(',', [no(ACCT, ',')[:10], slashed(d), digits(n)[:10], amount(c), whitney_payee(p), 'V' if v else 'I'])
    for n, d, c, v, p in written(15)])

# ---- PNC Pinacle - Delimited - Payee (Legacy) ----
write(out, 'pnc-pinacle-delimited-payee-legacy', [
    line(',', [no(ACCT, ',')[:12], digits(n)[:10], amount(c), slashed(d), '',
               cut_trim(clean_text(no(p, ','), ''), 45), '', 'V' if v else 'I'])
    for n, d, c, v, p in written(14)])

# ---- Anchor Bank of Minnesota - CSV ----
write(out, 'anchor-bank-of-minnesota-csv', [
    line(',', ['V' if v else 'I', digits(n)[:10], str(c), cut_trim(safe(no(p, ',')), 45), plain(d)])
    for n, d, c, v, p in written(None)])

# ---- Sterling Savings Bank of Washington (Tab) ----
write(out, 'sterling-savings-bank-of-washington', [
    line('\t', [amount(c), slashed(d), BANKID[:15], ACCT[:15], digits(n)[:20], 'V' if v else 'I',
                cut_trim(no(clean_text(p, '.'), ','), 80)])
    for n, d, c, v, p in written(14)])

# ---- Union Bank - Payee - Tab: issued checks only ----
write(out, 'union-bank-payee-tab', [
    line('\t', [digits(n)[:20], slashed(d), amount(c), cut_trim(no(clean_text(p, '.&,').upper(), ','), 80)])
    for n, d, c, v, p in written(14) if not v])

# ---- BMO Harris Bank ----
write(out, 'bmo-harris-bank', [
    line(',', [digits(n)[:10], slashed(d), amount(c), trim(BANKID)[:3], no(ACCT, ',')[:10], 'VA' if v else 'IA',
               cut_trim(clean_text(no(p, ','), '.&-'), 128)])
    for n, d, c, v, p in written(14)])
