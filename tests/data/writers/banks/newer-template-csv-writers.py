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
