"""Choice of the lemmas by Whitaker's frequency, age and area flags."""

FREQUENCES_RETENUES = "ABCDE"     # the flags kept by default (--frequences)
RANG_TRES_RARE = 5      # rank of the very rare verbs kept: they never join a commoner entry
# Areas of the uncommon classical words kept: general use, and what a reader of
# the classical authors meets beside it (the farm of the Georgics and of the
# agronomists, war, law, poetry, myth, the arts, the Church of the Fathers,
# grammar, crafts, the medicine of Celsus and the science of Pliny).
DOMAINES_CLASSIQUES = "XAWLPYDEGTBS"


def rang(f, frequences=FREQUENCES_RETENUES):
    """Rank of a record by frequency and age; None when not kept on that ground.

    Frequency A..D (very frequent .. lesser, that is Whitaker's first 10 000 or so
    words), for entries of every age up to late Latin (D: the Vulgate, the
    Fathers) and for the Church words and the general use of later Latin (E); other later,
    medieval, scholarly and modern ones (E..H) need A or B.  Of the
    uncommon words (E), the classical adverbs, nouns, adjectives and verbs of
    general use or of the areas of DOMAINES_CLASSIQUES, those of general use in late
    Latin, and those of the Church in late and later Latin.  Of the very rare
    words (F), the classical nouns, verbs and adjectives of general use, mostly
    compounds and derivatives of known words, and the words of the areas of
    DOMAINES_CLASSIQUES, the very rare nouns, verbs
    and adjectives of general use of late Latin, the uncommon and very rare verbs
    of later Latin and its uncommon nouns and adjectives; those whose present forms, or
    whose nominative and commonest cases, are forms of another word are
    dropped in the corrections file.  frequences: the flags kept (a very rare
    record is ranked RANG_TRES_RARE only when F is not among them).
    """
    if "F" not in frequences:
        tres_rare = rang_tres_rare(f)
        if tres_rare is not None:
            return tres_rare
    if f.freq not in frequences:
        return None
    n = "ABCDEF".index(f.freq)
    if n == 4:
        # Uncommon words: the classical ones of general use, and the words of
        # the Church of late and later Latin, which the Vulgate and the
        # Fathers use (peccator, tribulatio, baptizator).
        if f.partie == "ADV" and f.age in "XBC" and f.domaine == "X":
            return n                # the classical adverbs (abscondite, accurate)
        if f.partie not in ("N", "ADJ", "V"):
            return None
        if not ((f.age in "XBC" and f.domaine in DOMAINES_CLASSIQUES) or
                (f.age == "D" and f.domaine == "X") or (f.age in "DE" and f.domaine == "E")):
            return None
    if f.age in "XABCD" or (f.age == "E" and f.domaine == "E"):
        return n
    if f.age == "E" and f.domaine == "X" and n <= 3:
        return n                    # later Latin of general use (abbreuio, melioro, unitas)
    if f.age in "EFGH" and n <= 1:
        return n
    return None


def rang_tres_rare(f):
    """RANG_TRES_RARE for the very rare and uncommon records that rang keeps
    beside the flags kept, None for the others."""
    mots = f.partie in ("N", "V", "ADJ")
    if f.freq == "F" and mots and f.age in "XBC" and f.domaine == "X":
        return RANG_TRES_RARE       # the very rare classical words of general use (addenso, bibax, acceleratio)
    if (f.freq in "EF" and f.partie == "V" or f.freq == "E" and f.partie in ("N", "ADJ")) \
            and f.age == "E" and f.domaine == "X" or \
            f.freq == "F" and mots and f.age == "D" and f.domaine == "X":
        return RANG_TRES_RARE       # the uncommon verbs of general use of later Latin (consepelio, elucido), the very rare words of late Latin (aromatizo, affirmatiuus)
    if f.freq == "F" and mots and f.age in "XBC" and f.domaine in DOMAINES_CLASSIQUES:
        return RANG_TRES_RARE       # the very rare classical words of the areas (aristatus, circumnauigo, acorus)
    if f.freq == "F" and mots and f.age in "DE" and f.domaine == "E":
        return RANG_TRES_RARE       # the very rare words of the Church (baptizatio, metropolitanus)
    return None


def rang_complement(f):
    """Rank of the rest of what a reader of classical and late Latin meets, None otherwise.

    The words that only Pliny's Natural History uses (frequency K) or only
    inscriptions give (I), the uncommon and very rare nouns, verbs and
    adjectives of archaic Latin and of the areas of late Latin (law, medicine,
    the farm, grammar...), and those of later Latin, that rang() leaves out.  They are very rare: they never join a commoner entry, and one
    whose headword another entry has is left out.
    """
    if f.partie not in ("N", "V", "ADJ"):
        return None
    if f.freq == "K" and f.age in "XABCD":
        return RANG_TRES_RARE       # acinaticius, aizoon
    if f.freq in "EF" and (f.age == "A" or f.age == "D" and f.domaine not in "XE"):
        return RANG_TRES_RARE       # the late words of the areas (the law's and the physicians')
    if f.freq == "I" and f.age in "XABCD":
        return RANG_TRES_RARE       # the words only inscriptions give (Roman offices, trades, cults)
    if f.age == "E" and f.freq in "DEF":
        return RANG_TRES_RARE       # the rest of the uncommon and very rare words of later Latin
    return None
