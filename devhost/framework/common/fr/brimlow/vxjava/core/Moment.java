package fr.brimlow.vxjava.core;

/** A date, a time or a duration. It is only kept as its text: it can be stored, compared and shown, but not computed with. */
abstract class Moment extends VXChaine {
    Moment() {}
    Moment(Object value) { super(value); }
}
