package fr.brimlow.vxjava.framework.requete;

import java.util.ArrayList;
import java.util.List;

/** The base of generated queries. Nothing here runs one: its tree can only be built and printed. */
public abstract class VXDescRequeteVXR {
    public abstract String getNomLogique();
    public abstract String getCodeSQLOriginal();
    public abstract Requete initArbre() throws VXInvalidSQLException;
    public abstract String getNomFichier(int index);
    public abstract String getAliasFichier(int index);

    public enum EVXOptionRequete {
        LIKE_CASE_SENSITIVE, LIKE_COMMENCE_PAR, LIKE_CONTIENT, LIKE_FINI_PAR, NOT_LIKE, LIKE_CARACT_ECHAP,
        NOT_BETWEEN, NB_EXPRESSIONS_IN, NOT_IN, NOT_NULL, MATCH_AGAINST_ALL,
        SELECT, TRI, INDEX_RUB, TYPE_SOUS_REQUETE, OPERATEUR_SOUS_REQUETE
    }

    /** Prints as its label, followed by its children in brackets. */
    public abstract static class Node {
        final List<Node> children = new ArrayList<>();
        String label = getClass().getSimpleName();

        public void ajouterElement(Node child) { children.add(child); }
        public void ajouterOption(EVXOptionRequete option, String value) {}
        public void setNom(String name) { label = name; }
        public void setAlias(String alias) {}
        public void setType(int type) {}

        @Override
        public String toString() { return children.isEmpty() ? label : label + children; }
    }

    public static final class Requete extends Node {
        public Requete(int type) {}

        public void ajouterClause(Node clause) { children.add(clause); }
        public void ajouterRequeteUnion(Requete other, boolean all) { children.add(other); }
        public void setOperande(Node compared) { children.add(0, compared); }
    }

    public static final class Literal extends Node {
        public String getValeur() { return label; }
        public void setValeur(String value) { label = value; }
        public void setTypeZK(int type) {}
    }

    public static final class Rubrique extends Node {
        public void setNomFichier(String name) {}
        public void setAliasFichier(String alias) {}
    }

    public static final class Expression extends Node {
        public Expression(int operator, String word, String text) { label = text; }
    }

    public static final class Jointure extends Node {
        public void setPartieGauche(Node source, boolean isFile) { children.add(source); }
        public void setPartieDroite(Node source, boolean isFile) { children.add(source); }
        public void setConditionON(Node condition) { children.add(condition); }
    }

    public static final class Limit extends Node {
        public void setNbEnregs(int count) {}
        public void setOffset(int offset) {}
    }

    public static final class Parametre extends Node {}
    public static final class Fichier extends Node {}
    public static final class Select extends Node {}
    public static final class From extends Node {}
    public static final class Where extends Node {}
    public static final class GroupBy extends Node {}
    public static final class Having extends Node {}
    public static final class OrderBy extends Node {}
    public static final class Set extends Node {}
}
