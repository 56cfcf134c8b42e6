# Writes the golden bank files of the header/trailer and fixed-length
# reasoned writers (Investors Bank, Bank of America ARP/Payee, BMO Canada DCH,
# ConnectOne Legacy FNB Long Island, EH Private Bank) from the formats'
# record tables, over the report of
# tests/writers/banks/reasonedfixedlengthwriters_test.cpp:
#   python3 reasoned-fixed-length-writers.py tests/data/writers/banks
import sys

from golden_fields import *

out = sys.argv[1]

ARP_PUNCTUATION = '&\'*@\\/{}:;,$=!<>-()#%.+?~_|"'
BMO_PUNCTUATION = '&\'*@\\/{}:;,$=!<>-()#%.+?_|'
assert len(ARP_PUNCTUATION) == 28 and len(BMO_PUNCTUATION) == 26

SHORT_ACCT = '123'
LONG_ACCT = '9876-5432,10987'
BANKID = '021,000,0219'
BATCH = 'Batch 2025-03'
TODAY = (2025, 3, 9)

LONG = 'Northern Regional Water Authority; ' * 8
# The checks written, in report order: number (digits), date (y, m, d),
# cents, void, payee, the "Bill 2" to "Bill 5" cells.
checks = [
    ('1001', (2025, 3, 5), 123456, False, 'Acme Supply, Inc.',
     ['123 Main St., Suite 4', 'Montr\u00e9al, QC  H2X 1Y4', ' Attn:\tPayables', '']),
    ('1002', (2025, 2, 14), 25000, True, 'Ren\u00e9e "Bo" O\'Neil ~ Co.',
     ['', 'PO Box 9', 'Dock 7 - ' + 'x' * 60, 'Canada']),
    ('1003', (2025, 3, 1), 0, True, 'Dana Oak ' + ARP_PUNCTUATION + ' [^`]', ['', '', '', '']),
    ('123456789012', (2025, 3, 6), 5, False, LONG, ['Unit 1', '', '', '']),
    ('1004', (2025, 3, 7), 100000000000, False, 'Big Check', ['', '', '', '']),  # 12 digits of cents
    ('1005', (2025, 3, 8), 1234, False, '', ['', '', '', '']),
]
def fits(width): return [c for c in checks if len(str(c[2])) <= width]

# ---- Investors Bank - CSV ----
write(out, 'investors-bank-csv', [csv(['v' if v else 'a', LONG_ACCT, n[:10], amount(c), mmddyyyy(d), clean(p)])
                             for n, d, c, v, p, bills in checks])

# ---- Bank of America - ARP/Payee Positive Pay (USA, Canada) ----
def arp(acct, canada, rows):
    prefix = '7114' + zf(acct, 8) if canada else zf(acct, 12)
    lines = [prefix + 'H' + sp(22) + mmddyyyy(TODAY) + sp(273)]
    for n, d, c, v, p, bills in rows:
        lines.append(prefix + ('V' if v else 'O') + zf(n, 10) + zf(str(c), 12) + mmddyyyy(d) + ' '
                     + bf(clean(p, ARP_PUNCTUATION), 256) + sp(16))
    lines.append(prefix + 'T' + zf(str(len(rows)), 10) + zf(str(sum(r[2] for r in rows)), 12) + sp(281))
    return lines
for acct, tag in ((SHORT_ACCT, '123'), (LONG_ACCT, 'long')):
    write(out, 'bank-of-america-arp-payee-usa-' + tag, arp(acct, False, fits(12)), 316)
    write(out, 'bank-of-america-arp-payee-canada-' + tag, arp(acct, True, fits(12)), 316)
write(out, 'bank-of-america-arp-payee-usa-empty', arp(LONG_ACCT, False, []), 316)
write(out, 'bank-of-america-arp-payee-canada-empty', arp(LONG_ACCT, True, []), 316)

# ---- BMO Canada - DCH ----
def bmo(rows, with_bills):
    lines = ['DCSH' + 'ISS' + rj(BANKID, 8) + zf(LONG_ACCT, 13) + yymmdd(TODAY) + 'CAD ' + rj(BATCH, 10) + sp(652)]
    for n, d, c, v, p, bills in rows:
        lines.append(zf(LONG_ACCT, 13) + zf(n, 10) + zf(str(c), 11) + yymmdd(d) + sp(15) + ('V' if v else 'I')
                     + bf(clean(p, BMO_PUNCTUATION), 60)
                     + ''.join(bf(safe(b) if with_bills else '', 60) for b in bills) + sp(344))
    lines.append('DCST' + zf(str(len(rows)), 9) + zf(str(sum(r[2] for r in rows)), 13) + sp(674))
    return lines
write(out, 'bmo-canada-dch-bills', bmo(fits(11), True), 700)
write(out, 'bmo-canada-dch', bmo(fits(11), False), 700)
write(out, 'bmo-canada-dch-empty', bmo([], False), 700)

# ---- ConnectOne Bank - Legacy FNB Long Island ----
write(out, 'connectone-bank-legacy-fnb-long-island', [
    csv([zf(n, 13), zf(LONG_ACCT.replace(',', ''), 11), zf(BANKID.replace(',', ''), 9), 'V' if v else 'I',
         zf(amount(c), 13), slashed(d), clean(p.replace(',', ''))[:128]])
    for n, d, c, v, p, bills in checks])

# ---- EH Private Bank (the "0.00" amount in 10) ----
write(out, 'eh-private-bank', [
    zf(LONG_ACCT, 10) + zf(n, 10) + mmddyyyy(d) + zf(amount(c), 10) + ('V' if v else ' ') + bf(clean(p), 60)
    for n, d, c, v, p, bills in checks if len(amount(c)) <= 10], 99)
