-- Run after pravelo_clc.sql: the empty consumption classes file that an export
-- starts from (share/ferlan/Config/DefaultClc.clc), the program's two tables
-- without their rows.
DELETE FROM ClasseConso;
DELETE FROM ClasseConsoTrad;
