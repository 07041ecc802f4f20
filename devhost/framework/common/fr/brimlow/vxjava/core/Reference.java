package fr.brimlow.vxjava.core;

import java.math.BigDecimal;

/** A variable that stands for another value. By itself it is a variant: it takes the type of what it is given. */
class Reference extends VXObjet {
    VXObjet target;

    Reference(VXObjet target) { this.target = target; }

    @Override public void setValeur(Object value) {
        target = Operators.isScalar(of(value)) ? of(value).getClone() : of(value);
    }

    @Override public VXObjet getValeur() { return target; }
    @Override public final String getString() { return target.getString(); }
    @Override public final BigDecimal getDecimal() { return target.getDecimal(); }
    @Override public final double getDouble() { return target.getDouble(); }
    @Override public final VXObjet get(Object index) { return target.get(index); }
    @Override public final VXObjet getMembre(String name) { return target.getMembre(name); }

    @Override public final VXObjet invoquerMethode(String name, VXObjet[] all) {
        return target.invoquerMethode(name, all);
    }

    @Override public final VXObjet getProp(EVXPropriete property) { return target.getProp(property); }
    @Override public final void setProp(EVXPropriete property, Object value) { target.setProp(property, value); }
}
