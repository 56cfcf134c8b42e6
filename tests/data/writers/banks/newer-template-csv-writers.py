# Writes the golden files of the newer full-template comma-separated writers from their
# record tables, over report R (templatereport.py):
#   python3 newer-template-csv-writers.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatereport import *

out = sys.argv[1]
written = checks(STANDARD)
issued = [c for c in written if not c.void]

def code(c): return 'V' if c.void else 'I'

# ---- Onpointe Treasury / Old National Bank: routing, account, amount, number, date, payee, I/V ----
write(out, 'onpointe-old-national-csv',
      [','.join([nocomma(BANK_ID), nocomma(ACCOUNT), amount(c.cents), c.number, date_parts(c.date, 'MM/DD/YYYY'),
                 safe(ctwa(c.payee, SET29)), code(c)]) for c in written])

# ---- First National Bank of Pennsylvania: number, amount, payee, date, I/V ----
write(out, 'first-national-bank-of-pennsylvania-csv',
      [','.join([c.number, amount(c.cents), safe(ctwa(c.payee, SET29)), date_parts(c.date, 'MM/DD/YYYY'), code(c)])
       for c in written])

# ---- Busey Bank: voids left out; number, date, amount, payee ----
write(out, 'busey-bank',
      [','.join([c.number, date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents), safe(ctwa(c.payee, SET29))])
       for c in issued])

# ---- MidFirst Bank: title line; routing, account, number, amount, MMDDYY, Issue/Void, Add, payee ----
write(out, 'midfirst-bank', ['ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee']
      + [','.join([nocomma(BANK_ID), nocomma(ACCOUNT), c.number, amount(c.cents), date_parts(c.date, 'MMDDYY'),
                   'Void' if c.void else 'Issue', 'Add', ctwa(c.payee, SET29)]) for c in written])

# ---- Citizens Business Bank: I/V, account, number, date, amount, payee quoted when it has a comma ----
def quoted_when_comma(p): return '"' + p + '"' if ',' in p else p
write(out, 'citizens-business-bank-california',
      [','.join([code(c), nocomma(ACCOUNT), c.number, date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents),
                 quoted_when_comma(ctwa(c.payee, SET30))]) for c in written])

# ---- First Citizens Bank CSV #1: 001, routing, account, I/V, cents, MMDDYYYY, last 10 digits, first 80 ----
write(out, 'first-citizens-bank-csv-1',
      [','.join(['001', nocomma(BANK_ID), nocomma(ACCOUNT), code(c), str(c.cents), date_parts(c.date, 'MMDDYYYY'),
                 last(c.number, 10), first(ctwa(c.payee, SET29), 80)]) for c in written])

# ---- Truist Digital Treasury CSV: first 34 of the account, I/V, cents, MMDDYYYY, first 10 digits, first 80 ----
write(out, 'truist-bank-digital-treasury-csv',
      [','.join([first(nocomma(ACCOUNT), 34), code(c), str(c.cents), date_parts(c.date, 'MMDDYYYY'),
                 first(c.number, 10), first(ctwa(c.payee, SET29), 80)]) for c in written])
