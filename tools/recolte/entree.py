"""A lexicon entry as the harvest builds it."""


class Entree:
    """One line of recolte.txt in the making, with what the harvest knows of it:
    the records it comes from (fiches), their rank (rang: lower is commoner,
    choix.RANG_TRES_RARE for the very rare), their glosses, and two marks that
    the citations read (a numeral's gloss prefix, a plural adjective)."""
    __slots__ = ("vedette", "modele", "genre", "radicaux", "supins", "sens", "fiches",
                 "rang", "gloses", "prefixe", "pluriel")

    def __init__(self, vedette, modele, genre="-", radicaux=(), supins=(), sens=""):
        self.vedette, self.modele, self.genre = vedette, modele, genre
        self.radicaux, self.supins = list(radicaux), list(supins)
        self.sens = sens
        self.fiches = []
        self.rang = 99
        self.gloses = []
        self.prefixe = ""           # put before Whitaker's gloss (numerals)
        self.pluriel = False        # a plural adjective: distributives, hundreds

    def copie(self):
        """A copy whose lists are its own: the merging and the citations
        change the entries they are given."""
        c = Entree(self.vedette, self.modele, self.genre, self.radicaux, self.supins, self.sens)
        c.fiches, c.rang, c.gloses = list(self.fiches), self.rang, list(self.gloses)
        c.prefixe, c.pluriel = self.prefixe, self.pluriel
        return c

    def prend_radicaux(self, autre):
        """Adds the radicals and supine radicals of autre that this entry
        lacks, after its own, in their order."""
        for r in autre.radicaux:
            if r not in self.radicaux:
                self.radicaux.append(r)
        for r in autre.supins:
            if r not in self.supins:
                self.supins.append(r)

    def cle(self):
        return (self.vedette, self.modele)

    def ligne(self):
        return "\t".join((self.vedette, self.modele, self.genre, ",".join(self.radicaux),
                          ",".join(self.supins), self.sens))
