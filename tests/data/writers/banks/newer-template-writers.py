# Writes the golden files of the newer full-template writers (Cambridge, Generic, Cadence, the
# fixed-width and the tab formats) from their record tables, over report R
# (templatereport.py):  python3 newer-template-writers.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatereport import *

out = sys.argv[1]
written = checks(STANDARD)

def code(c, issue, void): return void if c.void else issue

# ---- Cambridge Savings Bank - CSV: account, number, amount, MM/DD/YYYY, payee (29), I/V ----
write(out, 'cambridge-savings-bank-csv',
      [','.join([nocomma(ACCOUNT), c.number, amount(c.cents), date_parts(c.date, 'MM/DD/YYYY'), ctwa(c.payee, SET29),
                 code(c, 'I', 'V')]) for c in written])

# ---- Generic Bank - CSV / TAB: account and routing number without commas, Issue/Void, number,
# MM/DD/YYYY, amount, payee (30, then the delimiter removed after a second trim) ----
for name, delim in (('generic-bank-csv', ','), ('generic-bank-tab', '\t')):
    write(out, name, [delim.join([nocomma(ACCOUNT), nocomma(BANK_ID), code(c, 'Issue', 'Void'), c.number,
                                  date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents), ctwa(c.payee, SET30, delim)])
                      for c in written])

# ---- Cadence Bank - CSV: a title line; number, I/V, amount, MM/DD/YYYY, payee (29) ----
write(out, 'cadence-bank-csv', ['Check Number,Record Type,Amount,Date,Issued Payee Name'] +
      [','.join([c.number, code(c, 'I', 'V'), amount(c.cents), date_parts(c.date, 'MM/DD/YYYY'), ctwa(c.payee, SET29)])
       for c in written])

# ---- First National Bank of Ohio (145): "01" records, then the "02" trailer ----
def ohio(rows):
    lines = ['01' + zf(ACCOUNT, 12) + zf(c.number, 10) + zf(str(c.cents), 12) + date_parts(c.date, 'MMDDYYYY')
             + code(c, ' ', 'V') + bf(ctwa(c.payee, SET30), 40) + sp(40) + sp(20) for c in rows]
    lines.append('02' + zf(ACCOUNT, 12) + zf(str(len(rows)), 10) + zf(str(sum(c.cents for c in rows)), 12) + sp(109))
    return lines
write(out, 'first-national-bank-of-ohio', ohio(written), 145)
write(out, 'first-national-bank-of-ohio-empty', ohio([]), 145)

# ---- Truist Bank - BB&T Cash Manager - Fixed Width (122): no voids; Z13 account, Z10 number,
# the amount "0.00" zero-filled 11, MMDDYYYY, B80 payee (30). 100000000.00 (12 characters)
# does not fit its amount and is left out. ----
bbt = [c for c in written if not c.void and len(amount(c.cents)) <= 11]
assert len(bbt) == len(written) - 4
write(out, 'truist-bank-bbt-cash-manager-fixed-width',
      [zf(ACCOUNT, 13) + zf(c.number, 10) + zf(amount(c.cents), 11) + date_parts(c.date, 'MMDDYYYY')
       + bf(ctwa(c.payee, SET30), 80) for c in bbt], 122)

# ---- First Citizens Bank - Fixed Width #1 (161): "     001", Z9 routing, Z34 account, I/V,
# Z11 cents, MMDDYYYY, Z10 number, B80 payee (30) ----
write(out, 'first-citizens-bank-fixed-width-1',
      ['     001' + zf(BANK_ID, 9) + zf(ACCOUNT, 34) + code(c, 'I', 'V') + zf(str(c.cents), 11)
       + date_parts(c.date, 'MMDDYYYY') + zf(c.number, 10) + bf(ctwa(c.payee, SET30), 80) for c in written], 161)

# ---- Citizens Bank - accessOPTIMA - Payee - Fixed Width (114): Z10 account, Z10 number, the
# amount "0.00" zero-filled 10, MMDDYYYY, I/V, 15 blanks, B60 payee (30). 100000000.00 does not
# fit. ----
optima = [c for c in written if len(amount(c.cents)) <= 10]
assert len(optima) == len(written) - 1
write(out, 'citizens-bank-accessoptima-payee-fixed-width',
      [zf(ACCOUNT, 10) + zf(c.number, 10) + zf(amount(c.cents), 10) + date_parts(c.date, 'MMDDYYYY')
       + code(c, 'I', 'V') + sp(15) + bf(ctwa(c.payee, SET30), 60) for c in optima], 114)

# ---- Citizens Bank - accessOPTIMA - Payee - CSV: account without commas, its last 10; the
# number's last 10; amount; MMDDYYYY; I/V; an empty field; payee (29), whole ----
write(out, 'citizens-bank-accessoptima-payee-csv',
      [','.join([last(nocomma(ACCOUNT), 10), last(c.number, 10), amount(c.cents), date_parts(c.date, 'MMDDYYYY'),
                 code(c, 'I', 'V'), '', ctwa(c.payee, SET29)]) for c in written])

# ---- Lowell Five Savings Bank - Tab: account's last 22 (commas kept), MM/DD/YYYY, the amount
# as "000000000000000.00" (last 18), I/V, the payee's first 30 (30 characters, the comma after
# the colon), the number zero-filled 10 ----
LOWELL = "%*'+$|\\/(){}[]#@=_^<>?!&;:,.~-"
assert len(LOWELL) == 30
write(out, 'lowell-five-savings-bank-tab',
      ['\t'.join([last(ACCOUNT, 22), date_parts(c.date, 'MM/DD/YYYY'), zf(amount(c.cents), 18),
                  code(c, 'I', 'V'), first(ctwa(c.payee, LOWELL), 30), zf(c.number, 10)]) for c in written])

# ---- Northrim Bank - Tab: bankID as typed, account's last 17, number's last 15, amount,
# MM/DD/YYYY, I/V, the payee's first 96 (13 characters; U+2018, not the apostrophe) ----
NORTHRIM = ',.:;/&#@()\u2018-+'
assert len(NORTHRIM) == 13
write(out, 'northrim-bank-tab',
      ['\t'.join([BANK_ID, last(ACCOUNT, 17), last(c.number, 15), amount(c.cents), date_parts(c.date, 'MM/DD/YYYY'),
                  code(c, 'I', 'V'), first(ctwa(c.payee, NORTHRIM), 96)]) for c in written])
