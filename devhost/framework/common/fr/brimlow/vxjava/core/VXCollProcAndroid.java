package fr.brimlow.vxjava.core;

public abstract class VXCollProcAndroid extends VXCollProc {}
