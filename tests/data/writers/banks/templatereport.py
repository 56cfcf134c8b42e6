# Report R of the full-template writer tests (tests/writers/banks/templatereport.h) as the
# golden-file scripts read it: the report rows, the values of the test context, and the
# helpers that turn a written row into the values the record tables name.
# Import it from a script in this folder:  sys.path.insert(0, os.path.dirname(__file__))
import os
from collections import namedtuple
from decimal import Decimal, ROUND_HALF_EVEN

ACCOUNT = '12,345'       # context.accountID
BANK_ID = '021,000,021'  # context.bankID
BATCH_ID = '7'           # context.batchID
TODAY = (2025, 3, 9)     # the tests' fixed clock (y, m, d)

SET29 = "%*'+$|\\/(){}[]#@=_^<>?!&;:.~-"
SET30 = SET29 + ','
assert len(SET29) == 29 and SET29.count('\\') == 1

ISSUED_PAYEE = 'Cr\u00e8me "Br\u00fbl\u00e9e" & Co, Inc.\r\nDept\t7'
LONG_PAYEE = 'Northwind Traders International Wholesale Distribution Company of Greater Springfield'
assert len(LONG_PAYEE) > 80

# Report rows from row 2 on: number cell, cleared cell, amount cell, memo, date cell, name.
ROWS = {
    2: ('1001', '', '-1,234.50', '', '3/7/2024', ISSUED_PAYEE),
    3: ('1002', '', '0.00', 'VOID: 125.00', '3/8/2024', 'Bolt Hardware'),
    4: ('1003', '', '0.00', 'Void', '3/9/2024', 'Dana Oak'),
    5: ('1004', 'Cleared', '0.00', 'VOID: 40.00', '3/10/2024', 'Eve Stone'),
    6: ('123456789012', '', '-10.00', '', '3/11/2024', LONG_PAYEE),
    7: ('A-1007', '', '-20.00', '', '3/12/2024', 'O\u2019Neil Supply'),
    8: ('1008', '', '-30.00', '', '3/13/2024', 'Old Payee'),
    9: ('1009', 'Cleared', '-40.00', '', '3/14/2024', 'Cleared Co'),
    10: ('1010', 'Reconciled', '-41.00', '', '3/15/2024', 'Reconciled Co'),
    11: ('1011', 'Pending', '-42.00', '', '3/16/2024', 'Pending Co'),
    12: ('1012', 'pending', '-43.00', '', '3/17/2024', 'Lower Pending Co'),
    13: ('1013', 'Uncleared', '-44.00', '', '3/18/2024', 'Uncleared Co'),
    14: ('', '', '-50.00', '', '3/19/2024', 'No Number Co'),
    15: ('ABC', '', '-51.00', '', '3/20/2024', 'Letters Co'),
    16: ('1016', '', '0.00', '', '3/21/2024', 'Zero Co'),
    17: ('1017', '', '250.00', '', '3/22/2024', 'Customer Co'),
    18: ('1018', '', '-10.00', '', '2/30/2024', 'Bad Date Co'),
    19: ('1019', '', '-100,000,000.00', '', '3/25/2024', 'Big Check Co'),
    20: ('1020', '', '-0.125', '', '3/26/2024', 'Half Down Co'),
    21: ('1021', '', '-0.375', '', '3/27/2024', 'Half Up Co'),
}

# The rows a format that takes voids and uncleared checks only writes, in report order.
STANDARD = [2, 3, 4, 5, 6, 7, 13, 19, 20, 21]
# The cleared rows that a format taking every row writes besides.
CLEARED = [9, 10, 11, 12]

Check = namedtuple('Check', 'row number date cents void payee cleared')


def half_even_cents(text):
    return int((Decimal(text.replace(',', '')) * 100).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def is_void(memo):
    words = memo.split()
    return bool(words) and words[0].upper() in ('VOID', 'VOIDED', 'VOID:')


def check(row):
    number, cleared, amount, memo, date, name = ROWS[row]
    m, d, y = (int(p) for p in date.split('/'))
    void = is_void(memo)
    if void:
        words = memo.split()
        cents = half_even_cents(words[1]) if words[0].upper() == 'VOID:' and len(words) > 1 else 0
    else:
        cents = -half_even_cents(amount)
    return Check(row, ''.join(ch for ch in number if ch.isdigit()), (y, m, d), cents, void, name.strip(' '), cleared)


def checks(rows):
    return [check(r) for r in rows]


# ---- values as the record tables name them ----

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def sp(n): return ' ' * n
def first(v, n): return v[:n]
def last(v, n): return v[-n:] if n else ''
def nocomma(t): return t.replace(',', '')
def safe(t): return ''.join(' ' if ord(ch) < 32 or 0x7f <= ord(ch) <= 0x9f else ch for ch in t)

def amount(cents):
    return ('-' if cents < 0 else '') + '%d.%02d' % (abs(cents) // 100, abs(cents) % 100)

def date_parts(d, pattern):
    y, m, day = d
    return (pattern.replace('YYYY', '%04d' % y).replace('YY', '%02d' % (y % 100))
            .replace('MM', '%02d' % m).replace('DD', '%02d' % day))

FOLD = {'\u00e8': 'e', '\u00e9': 'e', '\u00fb': 'u', '\u00fc': 'u', '\u2018': "'", '\u2019': "'"}

def remove_accents(t): return ''.join(FOLD.get(ch, ch) for ch in t)

def ctwa(text, allowed, remove=''):
    """cleanTextWithoutAccents: trim, fold, keep blanks, A-Z, a-z, 0-9 and allowed; then trim
    again and drop remove when remove is given."""
    t = remove_accents(text.strip(' '))
    t = ''.join(ch for ch in t if ch == ' ' or (ch.isascii() and ch.isalnum()) or ch in allowed)
    if remove:
        t = ''.join(ch for ch in t.strip(' ') if ch not in remove)
    return t


def write(out, name, lines, width=None):
    for l in lines:
        if width is not None:
            assert len(l) == width, (name, len(l), l)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name + '.golden'), 'wb') as f:
        f.write(data)
