"""python3 tools/recolte [options]: see tools/recolte/__init__.py."""

import os
import sys

if not __package__:
    # Run as python3 tools/recolte: the package is found from tools/.
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from recolte.principal import main  # noqa: E402

main()
