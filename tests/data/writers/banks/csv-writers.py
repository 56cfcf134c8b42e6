# Writes the golden files of the comma-separated formats of
# tests/writers/banks/csvwriters_test.cpp from the formats' record tables:
#   python3 csv-writers.py tests/data/writers/banks
import os, sys

out = sys.argv[1]

def zf(v, n): return ('0' * n + v)[-n:]
def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')
def nocomma(t): return t.replace(',', '')

# Account and bank ID of the test's context; the record drops the comma.
ACCT = nocomma('12,3456789012345678901234567890123456789')
ROUTING = '071000013'
USER_DATA = 'HB26 user data value 0123'
TODAY = (2025, 3, 9)

LONG = ('Jos\u00e9 M\u00fcller & S\u00f6hne, Inc.\r\nLine\tTwo O\u2018Brien, Supply and '
        'Gear for All Seasons of the Greater Springfield Metropolitan Area Ltd.')
assert len(LONG) > 100

FOLD = {'\u00e9': 'e', '\u00fc': 'u', '\u00f6': 'o', '\u2018': "'"}
IMPACS_PUNCT = "&'*@\\/{}:;,$=!<>-()#%.+?_|^[]\u2018"
assert len(IMPACS_PUNCT) == 30

def keep(t, allowed):
    return ''.join(c for c in t.strip(' ') if c == ' ' or c.isascii() and c.isalnum() or c in allowed)
def clean(t): return keep(t, '')
def clean_folded(t, allowed): return keep(''.join(FOLD.get(c, c) for c in t.strip(' ')), allowed)
def cut_trim(t, n): return safe(t)[:n].strip(' ')

# The checks written by formats that take voids, in report order: number,
# date (y, m, d), cents (a void's from its memo), the Amount cell negated
# in cents, void, payee.
checks = [
    ('1001', (2026, 7, 3), 123456, 123456, False, LONG),
    ('1002', (2026, 2, 3), 7500, 0, True, 'Bolt, Hardware'),
    ('1003', (2026, 2, 4), 0, 0, True, 'Cory Lane'),
    ('1004', (2026, 2, 5), 4000, 0, True, 'Dana Oak'),
    ('1234567890123456', (2025, 12, 31), 525, 525, False, 'Frank & Co.'),
    ('1013', (2026, 1, 2), 1234567890, 1234567890, False, 'Big Builder'),
    ('1014', (2026, 1, 3), 123456789012, 123456789012, False, 'Bigger Builder'),
]

def amount(c): return '%d.%02d' % (c // 100, c % 100)
def mmddyyyy(d, sep='/'): return sep.join(['%02d' % d[1], '%02d' % d[2], '%04d' % d[0]])
def mmddyy(d, sep=''): return sep.join(['%02d' % d[1], '%02d' % d[2], '%02d' % (d[0] % 100)])

class TooLarge(Exception): pass

def limit(text, n):
    # Numbers are never cut: a check whose number does not fit is left out.
    if len(text) > n: raise TooLarge()
    return text

def write(name, lines):
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name + '.golden'), 'wb') as f:
        f.write(data)

def golden(name, line, takes_voids=True, title=None):
    lines = [title] if title else []
    for n, d, c, rc, v, p in checks:
        if v and not takes_voids:
            continue
        try:
            lines.append(','.join(line(n, d, c, rc, v, p)))
        except TooLarge:
            pass
    write(name, lines)

def impacs_payee(p):
    t = clean_folded(p, IMPACS_PUNCT)
    if ',' in t:
        t = '"' + t + '"'
    return nocomma(t)

# ---- one line per check, no title ----
golden('bank-of-america-cash-pro-csv-impacs', lambda n, d, c, rc, v, p: [
    zf(ACCT, 12), zf(ROUTING, 9), zf(n, 10), zf(limit(amount(c), 14), 14), mmddyyyy(d), 'I', impacs_payee(p)],
    takes_voids=False)
golden('heritage-bank-northwest-csv', lambda n, d, c, rc, v, p: [
    ACCT[-34:], mmddyyyy(d, ''), n[:9], str(c), nocomma(clean(p))[:40], USER_DATA[:20], 'V' if v else 'R', 'A'])
golden('mt-bank-csv-legacy', lambda n, d, c, rc, v, p: [
    'M&T Bank', ACCT[-15:], n[:10], nocomma(clean(p)).upper()[:100], mmddyyyy(d), zf(limit(amount(c), 13), 13),
    'CN' if v else 'IS', ''])
golden('mb-financial-web-express-csv', lambda n, d, c, rc, v, p: [
    ACCT[-10:], '26' if v else '10', mmddyyyy(d), n[:10], limit(str(c), 10), safe(nocomma(p))[:40]])
golden('bank-of-the-west', lambda n, d, c, rc, v, p: [
    n[:10], safe(nocomma(p))[:15], ACCT, amount(c), mmddyyyy(d)], takes_voids=False)
golden('bank-united-csv', lambda n, d, c, rc, v, p: [
    ACCT[-34:], n[:11], limit(amount(c), 11), mmddyyyy(d), 'V' if v else 'I', safe(nocomma(p))[:80]])
golden('city-national-bank-payee-50-csv', lambda n, d, c, rc, v, p: [
    ACCT[-9:], n[:10], limit(amount(c), 10), mmddyy(d, '/'), nocomma(clean(p))[:50], 'V' if v else 'I'])

# ---- a title line, then one line per check ----
golden('zions-bank-csv', lambda n, d, c, rc, v, p: [
    n[:12], limit(amount(c), 12), mmddyyyy(d), clean(p)[:50], ACCT[:20], 'V' if v else 'N'],
    title='Check Number,Amount,Date,Payee,Account number,Void')
golden('first-republic-bank-csv', lambda n, d, c, rc, v, p: [
    'V' if v else 'I', ACCT[:20], n[:15], limit(amount(c), 12), mmddyyyy(d), cut_trim(nocomma(p), 50)],
    title='Record Indicator,Acct Number,Check Number,Issue Amt,Issue Date,Payee Name')
golden('bennington-first-heritage-csv', lambda n, d, c, rc, v, p: [
    'V' if v else 'D', ACCT[:20], n[:15], mmddyyyy(d), limit(str(c), 12), cut_trim(nocomma(p), 50)],
    title='Void,Account Number,Check Number,Issue Date,Amount,Payee Name')

# ---- one line per check, each its own way with voids ----
golden('pnc-pinacle-delimited-payee', lambda n, d, c, rc, v, p: [
    ACCT[:10], n[:10], limit(amount(c), 11), mmddyyyy(TODAY if v else d), '', cut_trim(nocomma(p), 50), '',
    'V' if v else 'I'])
golden('suncrest-bank', lambda n, d, c, rc, v, p: [
    ACCT[:10], n[:10], mmddyyyy(d), limit(amount(rc), 11)])
golden('signature-bank-payee-csv', lambda n, d, c, rc, v, p: [
    'C' if v else 'I', ACCT, n[:10], mmddyy(d), limit(amount(c), 11), safe(nocomma(p))])
