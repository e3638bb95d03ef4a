-- Installation methods of one standard mapped onto those of another. Empty
-- until the standards number their methods; the fixed single-core mappings are
-- in the program.
CREATE TABLE Mapping_mdp (
  Num_Normes INTEGER NOT NULL,
  Num_mdp_old TEXT(10) NOT NULL,
  Num_mdp_New TEXT(10) NOT NULL,
  IsAutorise BIT NOT NULL DEFAULT 1,
  Uni_Multi TEXT(5) NOT NULL DEFAULT '-'
);
CREATE INDEX ix_Mapping_mdp ON Mapping_mdp (Num_Normes, Num_mdp_old);
PRAGMA user_version = 1;
